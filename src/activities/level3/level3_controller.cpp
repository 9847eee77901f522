/*
 * Builds the level's controller over its shared board and resets that board's basket flag.
 */
#include "activities/level3/level3_controller.hpp"

#include "level/level_controller.hpp"

namespace level {

std::unique_ptr<LevelController> makeLevel3(const LevelModule& module, LevelBoard& board) {
    return controllerOf<LevelController, Level3Board>(module, board);
}

// The static_cast requires board to be a Level3Board.
void fillBasket(LevelBoard& board, shell::SWCClass* /*host*/) { static_cast<Level3Board&>(board).removeDuck = false; }

}  // namespace level
