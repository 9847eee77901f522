#pragma once
// A run of the game with a level in it, for the level frame's and the
// levels' own tests: the whole game's run, which fails the test on any error
// the runtime or the host reported, and the loaded level and its volumes.

#include "level/level_controller.hpp"
#include "support/game_run.hpp"

namespace leveltest {

struct LevelGameRun : testplay::GameRun {
    using GameRun::GameRun;
    ~LevelGameRun() override { expectNoErrors(); }

    level::LevelController* level() const { return dynamic_cast<level::LevelController*>(host().loadedModule()); }
    // The level's master volumes as whole percentages.
    int musicVolume() const { return static_cast<int>(level()->sounds()->musicMaster() * 100 + 0.5); }
    int effectsVolume() const { return static_cast<int>(level()->sounds()->soundMaster() * 100 + 0.5); }
};

}  // namespace leveltest
