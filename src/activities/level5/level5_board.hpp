#pragma once
// Level 5's class-wide fields: what its controller and activities share
// in the run, kept between visits of the level.

#include <string>
#include <vector>

#include "activities/level5/level5_names.hpp"
#include "level/level_board.hpp"

namespace level {

struct Level5Board : LevelBoard {
    // Replay was pressed: the next start plays the level music again.
    bool isReplay = false;
    // An activity hands over: the next start plays the level music again.
    bool levelChanged = false;
    // The activity the next start builds.
    std::string currentLevel = kShopHub;
    // Sections left for so far (0 before the first; 3 once all are done).
    int currentLevel1 = 0;
    // The section chosen on the hub's panel: "dog", "cat" or "bird".
    std::string currentRack;
    // The billing is done: the next hub says goodbye.
    bool returnFronStep2 = false;
    double L5Score = 0;
    // Sections visited, in order; emptied on every entry to the level.
    std::vector<std::string> animArray;
    // "done" once the section was chosen (also its panel icon's label).
    std::string dogSeObject = "normal";
    std::string catSeObject = "normal";
    std::string birdSeObject = "normal";
    // Only the section visited last is set.
    bool dogObjDone = false;
    bool catObjDone = false;
    bool birdObjDone = false;
    // The dog, cat and bird section's duckling has been found.
    bool isSmallDuck1 = false;
    bool isSmallDuck2 = false;
    bool isBigDuck = false;
    // The extra item taken at each rack, as the billing counter shows it.
    std::string dogProduct2 = "wrng2D";
    std::string catProduct = "wrng2C";
    std::string birdProduct = "wrng2B";
    // The duck-home colours chosen at the hub.
    std::string HomeColor = "col1";
    std::string FugaColor = "col1";
    std::string PlateColor = "col1";
    std::string TableColor = "col1";
    const std::string currentHair = "a";

    // What every new play of the level forgets (the intro's reset).
    void resetF();

    void eachField(BoardFields& f) override {
        LevelBoard::eachField(f);
        f.field("isReplay", isReplay);
        f.field("levelChanged", levelChanged);
        f.field("currentLevel", currentLevel);
        f.field("currentLevel1", currentLevel1);
        f.field("currentRack", currentRack);
        f.field("returnFronStep2", returnFronStep2);
        f.field("L5Score", L5Score);
        f.field("animArray", animArray);
        f.field("dogSeObject", dogSeObject);
        f.field("catSeObject", catSeObject);
        f.field("birdSeObject", birdSeObject);
        f.field("dogObjDone", dogObjDone);
        f.field("catObjDone", catObjDone);
        f.field("birdObjDone", birdObjDone);
        f.field("isSmallDuck1", isSmallDuck1);
        f.field("isSmallDuck2", isSmallDuck2);
        f.field("isBigDuck", isBigDuck);
        f.field("dogProduct2", dogProduct2);
        f.field("catProduct", catProduct);
        f.field("birdProduct", birdProduct);
        f.field("HomeColor", HomeColor);
        f.field("FugaColor", FugaColor);
        f.field("PlateColor", PlateColor);
        f.field("TableColor", TableColor);
        f.field("currentHair", currentHair);
    }
};

}  // namespace level
