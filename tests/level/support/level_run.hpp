#pragma once
// One run of the game for the level frame's tests: headless services over a
// fresh data folder, the game's host from its own art, the level modules
// from assets/modules with the stand-in activity in each level's slot, and
// stand-ins for the title menu and the map.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_modules.hpp"
#include "level/level_profile.hpp"
#include "level/level_up_screen.hpp"
#include "level/pause_screen.hpp"
#include "level/support/level_game_run.hpp"
#include "level/support/test_activity.hpp"
#include "platform/art/art_loader.hpp"
#include "platform/runtime.hpp"
#include "shell/game.hpp"
#include "shell/module_loader.hpp"
#include "shell/module_registry.hpp"
#include "shell/screen_module.hpp"
#include "support/run_helpers.hpp"

namespace leveltest {

inline std::filesystem::path modulesFolder() { return std::filesystem::path(FEATHERLY_SOURCE_ASSETS) / "modules"; }

// What the stand-in menus saw.
struct MenuLog {
    std::vector<std::string> visits;  // "Selection", "Welcome" in order of arrival
};

class StubMenu : public shell::ScreenModule {
public:
    void setPortal(const std::string&) override {}
    void Main() override { runtime()->classes().shared<MenuLog>().visits.push_back(className()); }
    void checkMuteOrUnmute() override {}
    void onBackPressed_Game() override {}
    void clearGraphics() override {}
    void resetAll() override {}
};

// Level files from the game's folder, the menus as plain screens.
class LevelFilesReader final : public shell::ModuleFileReader {
public:
    void start(const std::string& mainClass, platform::ArtKnownClass isKnown) override {
        shell::ModuleFileResult r;
        r.mainClass = mainClass;
        if (mainClass.rfind("Level", 0) == 0) {
            auto art = platform::loadArtFile(modulesFolder() / (mainClass + ".json"), isKnown);
            r.file = art.file;
            r.errors = art.errors;
        } else {
            r.file = testart::file(mainClass, {testart::ClassBuilder(mainClass, 1).drawn(800, 480)});
        }
        done_ = std::move(r);
    }
    std::optional<shell::ModuleFileResult> poll() override {
        auto r = std::move(done_);
        done_.reset();
        return r;
    }

private:
    std::optional<shell::ModuleFileResult> done_;
};

inline shell::ModuleRegistry levelTestModules() {
    shell::ModuleRegistry modules;
    for (const level::LevelModule* m : app::levelModules()) {
        modules.add(m->mainClass(), [m](platform::ClassSpace& space) {
            m->bindFrame(space);
            for (const level::ActivityRow& row : m->activities) bindTestActivity(space, row.className);
        });
    }
    for (const char* menu : {"Welcome", "Selection"})
        modules.add(menu, [menu](platform::ClassSpace& space) { space.bindClass<StubMenu>(menu); });
    return modules;
}

// The module names the host accepts for each level.
inline std::string requestFor(int n) { return n == 1 ? "level1" : "Level" + std::to_string(n); }

struct LevelRun : LevelGameRun {
    LevelRun() : LevelGameRun("level", 11) {
        std::vector<std::string> activities;
        for (const level::LevelModule* m : app::levelModules())
            for (const level::ActivityRow& row : m->activities) activities.push_back(row.className);
        shell::GameOptions options;
        options.modulesFolder = modulesFolder();
        options.reader = std::make_unique<LevelFilesReader>();
        options.modules = levelTestModules();
        // Defined first, so these win over any art of the same names.
        launch(std::move(options), [&](platform::Runtime& r) { r.classes().define(activityArt(activities)); });
    }

    shell::GameData_SWCClass& record() { return host().gameData; }

    // Asks the host for a module, as the map does, and lets its file arrive.
    void load(const std::string& name) {
        game->load(name);
        game->betweenTicks();
    }
    void loadLevel(int n) { load(requestFor(n)); }
    // What waits between two frames: a module file that was asked for arrives.
    void settle() override { game->betweenTicks(); }

    level::LevelBoard& board() { return *boardOf(level()); }
    static level::LevelBoard* boardOf(level::LevelController* c) { return c ? &c->board() : nullptr; }
    TestActivity* activity() { return level() ? dynamic_cast<TestActivity*>(level()->container()) : nullptr; }
    level::LevelUpScreen* levelUp() { return level() ? level()->levelUp() : nullptr; }
    ActivityLog& activityLog() { return rt->classes().shared<ActivityLog>(); }
    std::vector<std::string>& menuVisits() { return rt->classes().shared<MenuLog>().visits; }

    // The topmost node of that instance name on the stage.
    platform::Node* find(const std::string& name) {
        return testplay::findOn(rt->stage(), name, testplay::Pick::Topmost);
    }
    platform::Clip* clip(const std::string& name) { return dynamic_cast<platform::Clip*>(find(name)); }

    // Where a finger on the node lands on it; fails the test when none does.
    platform::Point pointOn(const std::string& name) {
        platform::Node* n = find(name);
        if (!n) {
            ADD_FAILURE() << "no instance " << name << " on the stage";
            return {-1, -1};
        }
        auto p = testplay::fingerPoint(*rt, *n);
        if (!p) {
            ADD_FAILURE() << "no tap reaches " << name;
            return {-1, -1};
        }
        return *p;
    }
    void press(const std::string& name) { inputs().pressAt(pointOn(name)); }
    void release(const std::string& name) { inputs().releaseAt(pointOn(name)); }
    void releaseAt(double x, double y) { inputs().releaseAt({x, y}); }
    void tap(const std::string& name) { inputs().tapAt(pointOn(name)); }
    bool reachable(const std::string& name) {
        platform::Node* n = find(name);
        return n && rt->pointer().reachable(*n);
    }

    // Intro, Start and the activity in one go; the sound log is emptied.
    void startLevel(int n) {
        loadLevel(n);
        ticks(1);
        tap("btnStart");
        sounds();
    }
    // The activity hands over to the level-complete screen.
    void completeLevel() {
        act([&] { activity()->finish(); });
    }
};

using testplay::count;
using testplay::has;

}  // namespace leveltest
