#pragma once
// Binds a level's frame into the run's class space: its main class (the
// controller), its intro, pause and level-complete screens, the clips of the
// level-complete screen and the art classes of these screens that only stop.
// A level's module (LevelModule::bindFrame) calls it and then binds its
// activities.

#include <functional>
#include <memory>
#include <string>

#include "level/level_board.hpp"
#include "level/level_profile.hpp"

namespace platform {
class ClassSpace;
}

namespace level {

class LevelController;

using ControllerFactory = std::function<std::unique_ptr<LevelController>()>;

void bindLevelFrame(platform::ClassSpace& space, const LevelProfile& profile, LevelBoard& board,
                    ControllerFactory makeController);

// A level's board is its module's class-wide field. The level frame keeps it
// in the class space under the module's name, so that any clip made from the
// module's art files (Module.json, Module.part.json) reaches it, attached to
// the level or still being made.
void keepModuleBoard(platform::ClassSpace& space, const std::string& module, LevelBoard& board);
// The board of the module whose files define that class; null: none kept.
LevelBoard* moduleBoardOf(platform::ClassSpace& space, const std::string& className);

}  // namespace level
