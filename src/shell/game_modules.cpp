/*
 * Builds the registry that ties a screen module's main class name to the function that binds its
 * code. The two menus go in first, then whatever addLevelModules contributes, then the levels that
 * have a bind function of their own. The registry is returned by value, so a caller can move it
 * into GameOptions, from where Game takes it.
 */
#include "shell/game_modules.hpp"

#include "activities/level1/level1_module.hpp"
#include "activities/level3/level3_module.hpp"
#include "activities/level4/level4_module.hpp"
#include "activities/level5/level5_module.hpp"
#include "activities/level6/level6_module.hpp"
#include "activities/level7/level7_module.hpp"
#include "activities/level8/level8_module.hpp"
#include "activities/level9/level9_module.hpp"
#include "level/level_modules.hpp"
#include "menus/map/bind_selection.hpp"
#include "menus/title/bind_welcome.hpp"

namespace shell {

ModuleRegistry gameModules() {
    ModuleRegistry modules;
    modules.add("Welcome", menus::bindWelcome);
    modules.add("Selection", menus::bindSelection);
    // Level2 has no line of its own below.
    level::addLevelModules(modules);
    // Levels whose activities are built bring their whole module.
    modules.add("Level1", activities::level1::bindLevel1Module);
    modules.add("Level3", activities::level3::bindLevel3Module);
    modules.add("Level4", activities::level4::bindLevel4Module);
    modules.add("Level5", activities::level5::bindLevel5Module);
    modules.add("Level6", activities::level6::bindLevel6Module);
    modules.add("Level7", activities::level7::bindLevel7Module);
    modules.add("Level8", activities::level8::bindLevel8Module);
    modules.add("Level9", activities::level9::bindLevel9Module);
    return modules;
}

}  // namespace shell
