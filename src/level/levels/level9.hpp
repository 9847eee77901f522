#pragma once
// Level 9, the backyard and the swim lesson: its blackboard, its frame and its binding.

#include "level/level_board.hpp"
#include "level/level_profile.hpp"

namespace platform {
class ClassSpace;
}

namespace level {

struct Level9Board : LevelBoard {
    // The swimming lesson is over: the backyard builds its second pass.
    bool isPrevBackYard = false;
    // Replay was pressed: the next start plays the level music again.
    bool isReplay = false;
};

const LevelProfile& level9Profile();

// Binds the level-9 module's classes; the loader calls it when Level9.json
// is first read.
void bindLevel9(platform::ClassSpace& space);

}  // namespace level
