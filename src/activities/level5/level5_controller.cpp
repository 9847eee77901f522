#include "activities/level5/level5_controller.hpp"

namespace level {

// --- the board and the controller ---------------------------------------------------

void Level5Board::resetF() {
    currentLevel = kShopHub;
    currentLevel1 = 0;
    currentRack.clear();
    returnFronStep2 = false;
    dogSeObject = catSeObject = birdSeObject = "normal";
    dogObjDone = catObjDone = birdObjDone = false;
    isSmallDuck1 = isSmallDuck2 = isBigDuck = false;
    dogProduct2 = "wrng2D";
    catProduct = "wrng2C";
    birdProduct = "wrng2B";
    // The host's copies of the colours stay for the later levels.
    HomeColor = FugaColor = PlateColor = TableColor = "col1";
}

Level5::Level5(const LevelProfile& profile, Level5Board& board, const ActivityRows& activities)
    : LevelController(profile, board, activities), b5_(board) {
    // Every entry to the level starts with no section visited.
    b5_.animArray.clear();
}

void Level5::createTutorial() {
    b5_.resetF();
    LevelController::createTutorial();
}

std::unique_ptr<LevelController> makeLevel5(const LevelModule& module, LevelBoard& board) {
    return controllerOf<Level5, Level5Board>(module, board);
}

}  // namespace level
