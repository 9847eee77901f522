#pragma once
// Level 3, bath and care: its profile and its frame's binding (the board is
// level3_board.hpp, the profile's rows level3_profile.cpp).

#include "activities/level3/level3_board.hpp"
#include "level/level_profile.hpp"

namespace platform {
class ClassSpace;
}

namespace level {

const LevelProfile& level3Profile();

// Binds the level's frame (controller, intro, pause and level-complete
// screens); the level's module binds its activities after it.
void bindLevel3(platform::ClassSpace& space);

}  // namespace level
