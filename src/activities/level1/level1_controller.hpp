#pragma once
// Level 1, the garden level: its profile and its frame's binding (the board is
// level1_board.hpp, the profile's rows level1_profile.cpp).

#include "activities/level1/level1_board.hpp"
#include "level/level_profile.hpp"

namespace platform {
class ClassSpace;
}

namespace level {

const LevelProfile& level1Profile();

// Binds the level's frame (controller, intro, pause and level-complete
// screens); the level's module binds its activities after it.
void bindLevel1(platform::ClassSpace& space);

}  // namespace level
