#pragma once
// Level 2, the duck bath: its blackboard, its frame and its binding.

#include "level/level_board.hpp"
#include "level/level_profile.hpp"

namespace platform {
class ClassSpace;
}

namespace level {

struct Level2Board : LevelBoard {};

const LevelProfile& level2Profile();

// Binds the level-2 module's classes; the loader calls it when Level2.json
// is first read.
void bindLevel2(platform::ClassSpace& space);

}  // namespace level
