#include "shell/game_modules.hpp"

namespace shell {

ModuleRegistry gameModules() {
    ModuleRegistry modules;
    // One line a module, as each one is written:
    //   modules.add("Welcome", menus::bindWelcome);
    //   modules.add("Level1", level::bindLevel1);
    return modules;
}

}  // namespace shell
