#pragma once
// A level's blackboard: its class-wide fields, shared by the controller, its
// screens, its activities and their clips. They live in the run's class
// space (ClassSpace::shared<LevelNBoard>()), so they survive between visits
// of the level within a run; the controller resets them itself. Each level
// has its own board type, deriving from this one and adding its own fields
// (levels/levelN.hpp).

#include <memory>
#include <string>

#include "audio/sound_catalogue.hpp"

namespace level {

struct LevelBoard {
    LevelBoard() = default;
    LevelBoard(const LevelBoard&) = delete;
    LevelBoard& operator=(const LevelBoard&) = delete;
    virtual ~LevelBoard() = default;

    // The level state word: "tutorial", "game", "pause", "popup" and the
    // level's own; empty while the level is being left.
    std::string GameState = "tutorial";
    // A background notice paused the level; the activity advances nothing.
    bool Paused = false;
    // The level-complete screen is (about to be) shown.
    bool isLevelUp = false;
    // The level's own copies of the player's mutes, cleared on leaving.
    bool musicOff = false;
    bool soundOff = false;
    // The level's sound catalogue, made anew by every visit's Main. Buttons
    // that leave the level still play through it after the level is gone.
    std::unique_ptr<audio::SoundCatalogue> soundController;
};

}  // namespace level
