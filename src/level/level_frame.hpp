#pragma once
// Binds a level's frame into the run's class space: its main class (the
// controller), its intro, pause and level-complete screens, the clips of the
// level-complete screen and the art classes of these screens that only stop.
// Each level's bindLevelN (levels/levelN.cpp) calls it and then binds its
// activities.

#include <functional>
#include <memory>

#include "level/level_board.hpp"
#include "level/level_profile.hpp"

namespace platform {
class ClassSpace;
}

namespace level {

class LevelController;

using ControllerFactory = std::function<std::unique_ptr<LevelController>()>;

// With no factory, the level runs the shared controller as it is.
void bindLevelFrame(platform::ClassSpace& space, const LevelProfile& profile, LevelBoard& board,
                    ControllerFactory makeController = {});

}  // namespace level
