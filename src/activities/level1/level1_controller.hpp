#pragma once
// Level 1, the garden level: its blackboard, its frame and its binding.

#include "level/level_board.hpp"
#include "level/level_profile.hpp"

namespace platform {
class ClassSpace;
}

namespace level {

struct Level1Board : LevelBoard {
    // Replay was pressed: the next start plays the level music again.
    bool isReplayTrue = false;
};

const LevelProfile& level1Profile();

// Binds the level's frame (controller, intro, pause and level-complete
// screens); the level's module binds its activities after it.
void bindLevel1(platform::ClassSpace& space);

}  // namespace level
