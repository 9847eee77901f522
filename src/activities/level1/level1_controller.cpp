/*
 * Builds level 1's controller from the shared LevelController, with Level1Board as its board type.
 */
#include "activities/level1/level1_controller.hpp"

namespace level {

std::unique_ptr<LevelController> makeLevel1(const LevelModule& module, LevelBoard& board) {
    return controllerOf<LevelController, Level1Board>(module, board);
}

}  // namespace level
