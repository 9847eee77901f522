#pragma once
// Level 4, first aid and feeding: its profile and its controller (the board is
// level4_board.hpp, the profile's rows level4_profile.cpp).

#include "activities/level4/level4_board.hpp"
#include "level/level_module.hpp"
#include "level/level_profile.hpp"

namespace platform {
class ClassSpace;
}

namespace level {

const LevelProfile& level4Profile();

// The level's controller, for its module.
MakeController makeLevel4;

}  // namespace level
