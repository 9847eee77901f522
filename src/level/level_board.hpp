#pragma once
// A level's blackboard: its class-wide fields, shared by the controller, its
// screens, its activities and their clips. They live in the run's class
// space (ClassSpace::shared<LevelNBoard>()), so they survive between visits
// of the level within a run; the controller resets them itself. Each level
// has its own board type, deriving from this one and adding its own fields
// (activities/levelN/levelN_board.hpp).

#include <memory>
#include <string>
#include <vector>

#include "audio/sound_catalogue.hpp"

namespace level {

// Hears every field of a board by its name, in the order the board declares
// them: what must see all of them at once (a start held against a first
// start) needs no list of its own to keep up to date.
class BoardFields {
public:
    virtual ~BoardFields() = default;
    virtual void field(const char* name, bool& value) = 0;
    virtual void field(const char* name, int& value) = 0;
    virtual void field(const char* name, double& value) = 0;
    virtual void field(const char* name, std::string& value) = 0;
    virtual void field(const char* name, const std::string& value) = 0;
    virtual void field(const char* name, std::vector<std::string>& value) = 0;
    virtual void field(const char* name, std::unique_ptr<audio::SoundCatalogue>& value) = 0;
};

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
    // The level's visits in the run, counted by each Main: the intro's Start
    // on a later one is a second visit.
    int visits = 0;

    // Every field, this board's and then its level's (each level's board
    // adds its own after calling this one).
    virtual void eachField(BoardFields& f) {
        f.field("GameState", GameState);
        f.field("Paused", Paused);
        f.field("isLevelUp", isLevelUp);
        f.field("musicOff", musicOff);
        f.field("soundOff", soundOff);
        f.field("soundController", soundController);
        f.field("visits", visits);
    }
};

}  // namespace level
