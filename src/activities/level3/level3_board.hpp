#pragma once
// Level 3's class-wide fields: what its controller and activities share
// in the run, kept between visits of the level.

#include "level/level_board.hpp"

namespace level {

struct Level3Board : LevelBoard {
    // The ducks have been taken out of Pomsy's basket: her basket shows
    // empty. Every start clears it.
    bool removeDuck = false;

    void eachField(BoardFields& f) override {
        LevelBoard::eachField(f);
        f.field("removeDuck", removeDuck);
    }
};

}  // namespace level
