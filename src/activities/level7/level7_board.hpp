#pragma once
// Level 7's class-wide fields: what its controller and activities share
// in the run, kept between visits of the level.

#include <string>

#include "level/level_board.hpp"

namespace level {

struct Level7Board : LevelBoard {
    // Mini-games built since the intro: 0 to 3. The hub plays visit
    // activityDoneCnt, the mini-game plays game activityDoneCnt.
    int activityDoneCnt = 0;
    // The wood (level 6) and slide (level 5) colours the skins show, copied
    // from the host before each activity is attached.
    std::string currentWColor = "wood1";
    std::string currentSColor = "col1";
    // Written by the mini-games, read by nobody.
    int lTime = 0;
    bool starFlag = false;
    bool isReplay = false;

    void eachField(BoardFields& f) override {
        LevelBoard::eachField(f);
        f.field("activityDoneCnt", activityDoneCnt);
        f.field("currentWColor", currentWColor);
        f.field("currentSColor", currentSColor);
        f.field("lTime", lTime);
        f.field("starFlag", starFlag);
        f.field("isReplay", isReplay);
    }
};

}  // namespace level
