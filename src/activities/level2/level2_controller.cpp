#include "activities/level2/level2_controller.hpp"

#include "level/level_activity.hpp"

namespace level {

void Level2::onBackPressed_Game() {
    if (board().GameState != "musicOpt") {
        LevelController::onBackPressed_Game();
        return;
    }
    // The panel closes only once it stands open; before that the key does
    // nothing and the state stays.
    if (LevelActivity* activity = container()) activity->removePopup();
}

std::unique_ptr<LevelController> makeLevel2(const LevelModule& module, LevelBoard& board) {
    return controllerOf<Level2, Level2Board>(module, board);
}

}  // namespace level
