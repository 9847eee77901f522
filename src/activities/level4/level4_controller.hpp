#pragma once
// Level 4, first aid and feeding: its profile and its frame's binding (the board is
// level4_board.hpp, the profile's rows level4_profile.cpp).

#include "activities/level4/level4_board.hpp"
#include "level/level_profile.hpp"

namespace platform {
class ClassSpace;
}

namespace level {

const LevelProfile& level4Profile();

// Binds the level's frame (controller, intro, pause and level-complete
// screens); the level's module binds its activities after it.
void bindLevel4(platform::ClassSpace& space);

}  // namespace level
