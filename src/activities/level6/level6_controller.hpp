#pragma once
// Level 6, shelves and tools: its profile and its controller (the board is
// level6_board.hpp, the profile's rows level6_profile.cpp).

#include <string>

#include "activities/level6/level6_board.hpp"
#include "level/level_module.hpp"
#include "level/level_profile.hpp"

namespace platform {
class ClassSpace;
}

namespace level {

const LevelProfile& level6Profile();

// The level's controller, for its module.
MakeController makeLevel6;

}  // namespace level
