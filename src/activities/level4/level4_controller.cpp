/*
 * Makes the level's controller from the general LevelController, with Level4Board as its board
 * type.
 */
#include "activities/level4/level4_controller.hpp"

#include "level/level_controller.hpp"

namespace level {

std::unique_ptr<LevelController> makeLevel4(const LevelModule& module, LevelBoard& board) {
    return controllerOf<LevelController, Level4Board>(module, board);
}

}  // namespace level
