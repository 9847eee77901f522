#pragma once
// Level 6, shelves and tools: its profile and its frame's binding (the board is
// level6_board.hpp, the profile's rows level6_profile.cpp).

#include <string>

#include "activities/level6/level6_board.hpp"
#include "level/level_profile.hpp"

namespace platform {
class ClassSpace;
}

namespace level {

const LevelProfile& level6Profile();

// Binds the level's frame (controller, intro, pause and level-complete
// screens); the level's module binds its activities after it.
void bindLevel6(platform::ClassSpace& space);

}  // namespace level
