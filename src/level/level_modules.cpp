/*
 * Lists the nine levels twice: as module names with their binders for the registry, and as a
 * switch from level number to profile. The two lists are written out separately, so a level added
 * to one must be added to the other.
 */
#include "level/level_modules.hpp"

#include <stdexcept>
#include <string>

#include "level/levels/level1.hpp"
#include "level/levels/level2.hpp"
#include "level/levels/level3.hpp"
#include "level/levels/level4.hpp"
#include "level/levels/level5.hpp"
#include "level/levels/level6.hpp"
#include "level/levels/level7.hpp"
#include "level/levels/level8.hpp"
#include "level/levels/level9.hpp"
#include "shell/module_registry.hpp"

namespace level {

void addLevelModules(shell::ModuleRegistry& modules) {
    modules.add("Level1", bindLevel1);
    modules.add("Level2", bindLevel2);
    modules.add("Level3", bindLevel3);
    modules.add("Level4", bindLevel4);
    modules.add("Level5", bindLevel5);
    modules.add("Level6", bindLevel6);
    modules.add("Level7", bindLevel7);
    modules.add("Level8", bindLevel8);
    modules.add("Level9", bindLevel9);
}

// The result is a reference, so a bad number cannot come back as null: 10 throws std::out_of_range
// with the text "no level 10".
const LevelProfile& levelProfile(int n) {
    switch (n) {
        case 1: return level1Profile();
        case 2: return level2Profile();
        case 3: return level3Profile();
        case 4: return level4Profile();
        case 5: return level5Profile();
        case 6: return level6Profile();
        case 7: return level7Profile();
        case 8: return level8Profile();
        case 9: return level9Profile();
        default: throw std::out_of_range("no level " + std::to_string(n));
    }
}

}  // namespace level
