#pragma once
// Level 1, the garden level: its profile and its controller (the board is
// level1_board.hpp, the profile's rows level1_profile.cpp).

#include "activities/level1/level1_board.hpp"
#include "level/level_module.hpp"
#include "level/level_profile.hpp"

namespace platform {
class ClassSpace;
}

namespace level {

const LevelProfile& level1Profile();

// The level's controller, for its module.
MakeController makeLevel1;

}  // namespace level
