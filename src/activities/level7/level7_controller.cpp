/*
 * Puts the board's story count and colour names back to their starting values ahead of the base
 * controller's own work, and copies the host's chosen colours to the board before a new activity
 * is attached.
 */
#include "activities/level7/level7_controller.hpp"

#include "shell/swc_class.hpp"

namespace level {

Level7::Level7(const LevelProfile& profile, Level7Board& board, const ActivityRows& activities)
    : LevelController(profile, board, activities), b7_(board) {}

void Level7::createTutorial() {
    // Every play of the level starts the story at the hub's first visit.
    b7_.activityDoneCnt = 0;
    // The count is cleared first, so whatever the base call starts already reads 0.
    LevelController::createTutorial();
}

void Level7::clearGraphics() {
    b7_.currentWColor = "wood1";
    b7_.currentSColor = "col1";
    LevelController::clearGraphics();
}

void copyPondColours(LevelBoard& board, shell::SWCClass* host) {
    if (!host) return;
    // The cast is unchecked: the board passed in must be a Level7Board.
    auto& b = static_cast<Level7Board&>(board);
    b.currentWColor = host->currentWoodColor;
    b.currentSColor = host->currentSliderColor;
}

std::unique_ptr<LevelController> makeLevel7(const LevelModule& module, LevelBoard& board) {
    return controllerOf<Level7, Level7Board>(module, board);
}

}  // namespace level
