#pragma once
// Level 9's class-wide fields: what its controller and activities share
// in the run, kept between visits of the level.

#include <string>

#include "level/level_board.hpp"

namespace level {

struct Level9Board : LevelBoard {
    // The swimming lesson is over: the backyard builds its second pass.
    bool isPrevBackYard = false;
    // Replay was pressed: the next start plays the level music again.
    bool isReplay = false;
    // The flag and the swim float chosen in the backyard's first pass.
    std::string flagColor;
    std::string floatColor;
    // The host's choices of earlier levels, copied when the intro is made:
    // duck house, table, plates, duck food, wood and slide.
    std::string currentHColor9 = "col1";
    std::string currentTColor9 = "col1";
    std::string currentPColor9 = "col1";
    std::string currentFColor9 = "food1";
    std::string currentWColor9 = "wood1";
    std::string currentSColor9 = "col1";

    void eachField(BoardFields& f) override {
        LevelBoard::eachField(f);
        f.field("isPrevBackYard", isPrevBackYard);
        f.field("isReplay", isReplay);
        f.field("flagColor", flagColor);
        f.field("floatColor", floatColor);
        f.field("currentHColor9", currentHColor9);
        f.field("currentTColor9", currentTColor9);
        f.field("currentPColor9", currentPColor9);
        f.field("currentFColor9", currentFColor9);
        f.field("currentWColor9", currentWColor9);
        f.field("currentSColor9", currentSColor9);
    }
};

}  // namespace level
