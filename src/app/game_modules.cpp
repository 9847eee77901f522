/*
 * Holds the fixed tables of menu and level modules and registers both by main class. Each table is
 * a function-local static, built on the first call and shared afterwards, while gameModules builds
 * a new registry on every call.
 */
#include "app/game_modules.hpp"

#include "activities/level_modules.hpp"
#include "menus/map/bind_selection.hpp"
#include "menus/title/bind_welcome.hpp"

namespace app {

const std::vector<MenuModule>& menuModules() {
    static const std::vector<MenuModule> kMenus{
        {"Welcome", menus::bindWelcome, menus::welcomeArtExpectation},
        {"Selection", menus::bindSelection, menus::selectionArtExpectation},
    };
    return kMenus;
}

const std::vector<const level::LevelModule*>& levelModules() {
    static const std::vector<const level::LevelModule*> kLevels{
        &activities::level1Module(), &activities::level2Module(), &activities::level3Module(),
        &activities::level4Module(), &activities::level5Module(), &activities::level6Module(),
        &activities::level7Module(), &activities::level8Module(), &activities::level9Module(),
    };
    return kLevels;
}

shell::ModuleRegistry gameModules() {
    shell::ModuleRegistry modules;
    for (const MenuModule& m : menuModules()) modules.add(m.mainClass, m.bind);
    // The binder captures the pointer m by value, so it outlives the loop; the level module itself
    // must outlive the registry.
    for (const level::LevelModule* m : levelModules())
        modules.add(m->mainClass(), [m](platform::ClassSpace& space) { m->bind(space); });
    return modules;
}

}  // namespace app
