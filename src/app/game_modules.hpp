#pragma once
// The game's screen modules, wired where the program is put together: the
// title menu, the map and the nine levels, each named by its main class. The
// host knows none of them; it loads whatever the registry it is given names.

#include <string>
#include <vector>

#include "level/level_module.hpp"
#include "platform/art/art_check.hpp"
#include "shell/module_registry.hpp"

namespace app {

// A menu module: its main class, its code and what that code names in its art.
struct MenuModule {
    std::string mainClass;
    shell::ModuleBinder bind;
    platform::ArtExpectation (*art)() = nullptr;
};

// The title menu, then the map.
const std::vector<MenuModule>& menuModules();
// The nine levels, level 1 first.
const std::vector<const level::LevelModule*>& levelModules();
// Every module's code by main class, for the host.
shell::ModuleRegistry gameModules();

}  // namespace app
