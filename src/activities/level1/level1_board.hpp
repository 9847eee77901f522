#pragma once
// Level 1's class-wide fields: what its controller and activities share
// in the run, kept between visits of the level.

#include "level/level_board.hpp"

namespace level {

struct Level1Board : LevelBoard {
    // Replay was pressed: the next start plays the level music again.
    bool isReplayTrue = false;

    void eachField(BoardFields& f) override {
        LevelBoard::eachField(f);
        f.field("isReplayTrue", isReplayTrue);
    }
};

}  // namespace level
