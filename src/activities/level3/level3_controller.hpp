#pragma once
// Level 3, bath and care: its blackboard, its frame and its binding.

#include "level/level_board.hpp"
#include "level/level_profile.hpp"

namespace platform {
class ClassSpace;
}

namespace level {

struct Level3Board : LevelBoard {
    // The ducks have been taken out of Pomsy's basket: her basket shows
    // empty. Every start clears it.
    bool removeDuck = false;
};

const LevelProfile& level3Profile();

// Binds the level's frame (controller, intro, pause and level-complete
// screens); the level's module binds its activities after it.
void bindLevel3(platform::ClassSpace& space);

}  // namespace level
