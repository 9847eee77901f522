#pragma once
// Level 4, first aid and feeding: its blackboard, its frame and its binding.

#include "level/level_board.hpp"
#include "level/level_profile.hpp"

namespace platform {
class ClassSpace;
}

namespace level {

struct Level4Board : LevelBoard {
    Level4Board() { GameState = "menu"; }
};

const LevelProfile& level4Profile();

// Binds the level's frame (controller, intro, pause and level-complete
// screens); the level's module binds its activities after it.
void bindLevel4(platform::ClassSpace& space);

}  // namespace level
