#pragma once
// Level 2's class-wide fields: what its controller and activities share
// in the run, kept between visits of the level.

#include <string>

#include "level/level_board.hpp"

namespace level {

struct Level2Board : LevelBoard {
    // The mother duck's mud skins show mud while it is set (the duckling's
    // spray clears it; every play of the activity sets it again).
    bool showMud = true;
    // What the level state goes back to when a tune is chosen.
    std::string prevGameState = "game";

    void eachField(BoardFields& f) override {
        LevelBoard::eachField(f);
        f.field("showMud", showMud);
        f.field("prevGameState", prevGameState);
    }
};

}  // namespace level
