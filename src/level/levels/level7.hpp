#pragma once
// Level 7, pond building: its blackboard, its frame and its binding.

#include "level/level_board.hpp"
#include "level/level_profile.hpp"

namespace platform {
class ClassSpace;
}

namespace level {

struct Level7Board : LevelBoard {};

const LevelProfile& level7Profile();

// Binds the level-7 module's classes; the loader calls it when Level7.json
// is first read.
void bindLevel7(platform::ClassSpace& space);

}  // namespace level
