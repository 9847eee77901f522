#pragma once
// Level 5, the pet-shop trip: its blackboard, its frame and its binding.

#include "level/level_board.hpp"
#include "level/level_profile.hpp"

namespace platform {
class ClassSpace;
}

namespace level {

struct Level5Board : LevelBoard {
    // Replay was pressed: the next start plays the level music again.
    bool isReplay = false;
};

const LevelProfile& level5Profile();

// Binds the level-5 module's classes; the loader calls it when Level5.json
// is first read.
void bindLevel5(platform::ClassSpace& space);

}  // namespace level
