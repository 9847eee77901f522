#pragma once
// Level 3, bath and care: its profile and its controller (the board is
// level3_board.hpp, the profile's rows level3_profile.cpp).

#include "activities/level3/level3_board.hpp"
#include "level/level_module.hpp"
#include "level/level_profile.hpp"

namespace platform {
class ClassSpace;
}

namespace level {

const LevelProfile& level3Profile();

// The level's controller, for its module.
MakeController makeLevel3;
// Every start of the activity shows the basket full again.
void fillBasket(LevelBoard& board, shell::SWCClass* host);

}  // namespace level
