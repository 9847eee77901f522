#pragma once
// Level 4's class-wide fields: what its controller and activities share
// in the run, kept between visits of the level.

#include "level/level_board.hpp"

namespace level {

struct Level4Board : LevelBoard {
    Level4Board() { GameState = "menu"; }
};

}  // namespace level
