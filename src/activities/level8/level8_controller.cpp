/*
 * Adds two things to the base controller: a new play resets the hub's visit count and food, and
 * the host's three colours are copied to the board before each clearing of the graphics.
 */
#include "activities/level8/level8_controller.hpp"

#include "level/level_activity.hpp"
#include "shell/swc_class.hpp"

namespace level {

// --- the controller ----------------------------------------------------------------

Level8::Level8(const LevelProfile& profile, Level8Board& board, const ActivityRows& activities)
    : LevelController(profile, board, activities), b8_(board) {}

void Level8::createTutorial() {
    // Every play of the level starts at the hub's first visit with no food chosen.
    b8_.currentFColor2 = "food1";
    b8_.activityDoneCnt1 = 0;
    LevelController::createTutorial();
}

void Level8::setColor() {
    // Without a host the board keeps the colours it had, col1 at first.
    if (shell::SWCClass* h = host()) {
        b8_.currentHColor = h->currentHomeColor;
        b8_.currentTColor = h->currentTableColor;
        b8_.currentPColor = h->currentPlateColor;
    }
}

void Level8::clearGraphics() {
    setColor();
    LevelController::clearGraphics();
}

std::unique_ptr<LevelController> makeLevel8(const LevelModule& module, LevelBoard& board) {
    return controllerOf<Level8, Level8Board>(module, board);
}

}  // namespace level
