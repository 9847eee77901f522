#include "shell/game_modules.hpp"

#include "level/level_modules.hpp"
#include "menus/map/bind_selection.hpp"
#include "menus/title/bind_welcome.hpp"

namespace shell {

ModuleRegistry gameModules() {
    ModuleRegistry modules;
    modules.add("Welcome", menus::bindWelcome);
    modules.add("Selection", menus::bindSelection);
    level::addLevelModules(modules);
    return modules;
}

}  // namespace shell
