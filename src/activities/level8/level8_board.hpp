#pragma once
// Level 8's class-wide fields: what its controller and activities share
// in the run, kept between visits of the level.

#include <string>

#include "level/level_board.hpp"

namespace level {

struct Level8Board : LevelBoard {
    // Mini-games built since the intro (0 or 1): the hub plays this visit.
    int activityDoneCnt1 = 0;
    // Set by Replay and by the end of the mini-game; the level music then starts again.
    bool isReplay = false;
    // The food chosen in the hub, as the starter-food pictures show it.
    std::string currentFColor2 = "food1";
    // The food wherever the ducks' food is drawn (box, bubble, dish).
    std::string duckFood = "food1";
    // The level-5 colours of the house, the table and the plates, copied from
    // the host before each hub is attached.
    std::string currentHColor = "col1";
    std::string currentTColor = "col1";
    std::string currentPColor = "col1";
    // Written by both activities, read by nobody.
    bool starFlag = false;

    void eachField(BoardFields& f) override {
        LevelBoard::eachField(f);
        f.field("activityDoneCnt1", activityDoneCnt1);
        f.field("isReplay", isReplay);
        f.field("currentFColor2", currentFColor2);
        f.field("duckFood", duckFood);
        f.field("currentHColor", currentHColor);
        f.field("currentTColor", currentTColor);
        f.field("currentPColor", currentPColor);
        f.field("starFlag", starFlag);
    }
};

}  // namespace level
