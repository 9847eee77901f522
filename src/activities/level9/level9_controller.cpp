/*
 * Prepares and clears the board fields that level 9's activities share. A start resets the pass,
 * the flag and the float and copies the host's colours before the base class goes on; unloading
 * empties the choices again. The board is held by reference, so it must outlive the controller.
 */
#include "activities/level9/level9_controller.hpp"

#include "level/level_activity.hpp"
#include "shell/swc_class.hpp"

namespace level {

// --- the controller ----------------------------------------------------------------

Level9::Level9(const LevelProfile& profile, Level9Board& board, const ActivityRows& activities)
    : LevelController(profile, board, activities), b9_(board) {}

void Level9::createTutorial() {
    // Every visit of the level starts with the first pass and the first flag and float.
    b9_.isPrevBackYard = false;
    b9_.floatColor = "float1";
    b9_.flagColor = "flag1";
    // Runs before the base call, so the copies are already filled when the base class makes the
    // tutorial.
    setColor();
    LevelController::createTutorial();
}

void Level9::setColor() {
    // Without a host the board keeps what it has: its defaults, such as "col1", or the copies of
    // an earlier visit.
    if (shell::SWCClass* h = host()) {
        b9_.currentHColor9 = h->currentHomeColor;
        b9_.currentTColor9 = h->currentTableColor;
        b9_.currentPColor9 = h->currentPlateColor;
        b9_.currentFColor9 = h->currentFoodColor2;
        b9_.currentWColor9 = h->currentWoodColor;
        b9_.currentSColor9 = h->currentSliderColor;
    }
}

void Level9::resetAll() {
    // Empty means no choice until createTutorial puts "flag1" and "float1" back.
    b9_.flagColor.clear();
    b9_.floatColor.clear();
    b9_.isPrevBackYard = false;
    LevelController::resetAll();
}

std::unique_ptr<LevelController> makeLevel9(const LevelModule& module, LevelBoard& board) {
    return controllerOf<Level9, Level9Board>(module, board);
}

}  // namespace level
