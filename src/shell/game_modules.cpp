#include "shell/game_modules.hpp"

#include "level/level_modules.hpp"

namespace shell {

ModuleRegistry gameModules() {
    ModuleRegistry modules;
    level::addLevelModules(modules);
    return modules;
}

}  // namespace shell
