#pragma once
// One level's module, as the game and its tests see it. Each level writes
// its own once, in its folder (activities/levelN/levelN_module.cpp); the
// program builds its module registry from the nine (app/game_modules.cpp),
// and the tests read the same to know a level's activities, art and
// play-through.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "level/activity_row.hpp"
#include "level/level_board.hpp"
#include "level/level_controller.hpp"
#include "level/level_profile.hpp"
#include "platform/art/art_check.hpp"
#include "platform/class_space.hpp"

namespace level {

// Binds one part of a level's code (an activity, a group of its clips) with
// the level's board.
using ClipBinder = std::function<void(platform::ClassSpace& space, LevelBoard& board)>;

struct LevelModule;

// Makes a level's controller over its module's profile and activities.
using MakeController = std::unique_ptr<LevelController>(const LevelModule& module, LevelBoard& board);

struct LevelModule {
    // The frame's rows: main class, screens, sounds.
    const LevelProfile& profile;
    // The level's class-wide fields in the run, made on first use.
    LevelBoard& (*board)(platform::ClassSpace& space) = nullptr;
    // The level's controller (levelN_controller.cpp).
    MakeController* controller = nullptr;
    // The activities the controller builds, the one Start opens first: the
    // only list of them.
    ActivityRows activities;
    // Bind the activities and their clips, in this order, after the frame.
    std::vector<ClipBinder> clipBinders;
    // Every instance, label and frame the activities' code names in the art.
    std::vector<platform::ArtExpectation (*)()> art;
    // The play-through from the title menu to the level-complete screen,
    // a file of tests/scenarios/.
    std::string scenario;

    const std::string& mainClass() const { return profile.mainClass; }
    // Binds the level's frame: its controller, intro, pause and
    // level-complete screens.
    void bindFrame(platform::ClassSpace& space) const;
    // The whole module's code: the frame, then every clip binder.
    void bind(platform::ClassSpace& space) const;
    // Everything `art` lists, in one expectation.
    platform::ArtExpectation artExpectation() const;
};

// A controller of class C over the level's board type B, for
// LevelModule::controller.
template <class C, class B>
std::unique_ptr<LevelController> controllerOf(const LevelModule& module, LevelBoard& board) {
    return std::make_unique<C>(module.profile, static_cast<B&>(board), module.activities);
}

// The board of type B in the run, for LevelModule::board.
template <class B>
LevelBoard& boardOf(platform::ClassSpace& space) {
    return space.shared<B>();
}

// A binder written for the level's own board type, as a ClipBinder.
template <class B>
ClipBinder clipsOf(void (*bind)(platform::ClassSpace& space, B& board)) {
    return [bind](platform::ClassSpace& space, LevelBoard& board) { bind(space, static_cast<B&>(board)); };
}

}  // namespace level
