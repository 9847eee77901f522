#pragma once
// Level 6's class-wide fields: what its controller and activities share
// in the run, kept between visits of the level.

#include <string>

#include "level/level_board.hpp"

namespace level {

struct Level6Board : LevelBoard {
    // Replay was pressed: the next start plays the level music again.
    bool isReplay = false;
    // The wood confirmed in this visit's panel (the intro and Replay set it
    // back); the board pictures of the bubble and the check list show it.
    std::string currentColor = "wood1";
    // The wood last tapped in the panel; never reset, so the trolley and the
    // carried board keep it from one visit to the next.
    std::string woodColor = "wood1";
    // The tool that last landed in the trolley.
    std::string productName;

    void eachField(BoardFields& f) override {
        LevelBoard::eachField(f);
        f.field("isReplay", isReplay);
        f.field("currentColor", currentColor);
        f.field("woodColor", woodColor);
        f.field("productName", productName);
    }
};

}  // namespace level
