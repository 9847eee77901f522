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

// Binds the level-1 module's classes; the loader calls it when Level1.json
// is first read.
void bindLevel1(platform::ClassSpace& space);

}  // namespace level
