#pragma once
// One run of the game for the menus' tests: headless services over a fresh
// data folder, and the Game with the real title menu and map (their art
// from assets/modules) and stand-in levels that only remember their visits
// and can end as a level does (its return flag set, back to the map).
// restart() is a second launch on the same device.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "links/url_handler.hpp"
#include "menus/map/bind_selection.hpp"
#include "menus/map/selection.hpp"
#include "menus/map/selection_screen.hpp"
#include "menus/title/bind_welcome.hpp"
#include "menus/title/welcome.hpp"
#include "platform/art/art_loader.hpp"
#include "platform/runtime.hpp"
#include "shell/game.hpp"
#include "shell/module_loader.hpp"
#include "support/art_builder.hpp"
#include "support/game_run.hpp"
#include "support/run_helpers.hpp"

namespace menutest {

struct LevelVisits {
    std::vector<std::string> entered;  // main classes, in order
};

// A level that does nothing but can leave as a level does.
class StandInLevel : public shell::ScreenModule {
public:
    void setPortal(const std::string&) override {}
    void Main() override { runtime()->classes().shared<LevelVisits>().entered.push_back(className()); }
    void checkMuteOrUnmute() override {}
    void onBackPressed_Game() override {}
    void clearGraphics() override {}
    void resetAll() override {}
    // Ends the level: its return flag (levels 1 to 8) and done flag, then the map.
    void finish(bool done = true) {
        shell::SWCClass* h = host();
        int n = className().back() - '0';
        if (n <= 8) h->gameData.returnFrom(n) = true;
        if (done) h->gameData.levelDone(n) = true;
        h->loadRequiredGame("selection");
    }

protected:
    void constructed() override {
        // Levels 1 to 5 set "GP" and ignore the host's code.
        links::URLHandler::setPortal(runtime()->classes(), "GP");
    }
};

// Module files: the real menus, plain stand-ins for the levels.
class MenuReader final : public shell::ModuleFileReader {
public:
    void start(const std::string& mainClass, platform::ArtKnownClass isKnown) override {
        shell::ModuleFileResult r;
        r.mainClass = mainClass;
        if (mainClass == "Welcome" || mainClass == "Selection") {
            auto loaded = platform::loadArtFile(shell::defaultModulesFolder() / (mainClass + ".json"), isKnown);
            r.errors = loaded.errors;
            if (loaded.ok()) r.file = std::move(loaded.file);
        } else {
            r.file = testart::file(mainClass, {testart::ClassBuilder(mainClass).drawn(800, 480)});
        }
        done_ = std::move(r);
    }
    std::optional<shell::ModuleFileResult> poll() override {
        auto out = std::move(done_);
        done_.reset();
        return out;
    }

private:
    std::optional<shell::ModuleFileResult> done_;
};

inline shell::ModuleRegistry menuModules() {
    shell::ModuleRegistry modules;
    modules.add("Welcome", menus::bindWelcome);
    modules.add("Selection", menus::bindSelection);
    for (int n = 1; n <= 9; ++n) {
        std::string name = "Level" + std::to_string(n);
        modules.add(name, [name](platform::ClassSpace& s) { s.bindClass<StandInLevel>(name); });
    }
    return modules;
}

struct MenuRun : testplay::GameRun {
    shell::BuildPlatform platform = shell::BuildPlatform::Android;

    MenuRun() : GameRun("menus", 7) { start(); }
    explicit MenuRun(shell::BuildPlatform p) : GameRun("menus", 7), platform(p) { start(); }

    void start() {
        shell::GameOptions options;
        options.platform = platform;
        options.reader = std::make_unique<MenuReader>();
        options.modules = menuModules();
        launch(std::move(options));
    }
    void restart() { start(); }

    shell::GameData_SWCClass& data() { return host().gameData; }
    std::string module() { return game->moduleName(); }
    std::string state() { return game->moduleGameState(); }
    menus::Welcome* welcome() { return dynamic_cast<menus::Welcome*>(host().loadedModule()); }
    menus::Selection* selection() { return dynamic_cast<menus::Selection*>(host().loadedModule()); }
    menus::SelectionScreen* map() { return selection() ? selection()->selection() : nullptr; }
    StandInLevel* level() { return dynamic_cast<StandInLevel*>(host().loadedModule()); }
    menus::SelectionShared& mapStatics() { return menus::Selection::statics(rt->classes()); }

    // Ticks until the condition holds, at most `limit`; the ticks taken, or -1.
    template <class Cond>
    int until(int limit, Cond cond) {
        return testplay::stepsUntil(limit, [this] { game->tick(); }, cond);
    }

    // The topmost visible instance of that name on the stage.
    platform::Node* find(const std::string& name) {
        return testplay::findOn(rt->stage(), name, testplay::Pick::TopmostVisible);
    }
    platform::Clip* clip(const std::string& name) { return dynamic_cast<platform::Clip*>(find(name)); }
    // A tap where a finger reaches the instance and the hit test lands on it.
    bool tap(const std::string& name) { return inputs().tap(find(name), /*mustHit=*/true); }
    static bool has(const std::vector<std::string>& events, const std::string& e) { return testplay::has(events, e); }
    std::vector<std::string> links() const { return hs->links.opened(); }

    // From the start through the preloader's start button to the title menu.
    void toTitle() {
        // The preloader's bar display arms its start button at its frame 50.
        ASSERT_GE(until(300, [&] {
                      platform::Node* start = find("start2");
                      auto* display = start ? dynamic_cast<platform::Clip*>(start->parent()) : nullptr;
                      return display && display->currentFrame() == 50;
                  }),
                  0);
        ASSERT_TRUE(tap("start2"));
        ASSERT_GE(until(5, [&] { return module() == "Welcome"; }), 0);
        // The panel's frame 1 arms the screen at the safe point.
        ticks(1);
    }
    void toMap() {
        toTitle();
        ASSERT_TRUE(tap("btnPlay"));
        ASSERT_GE(until(5, [&] { return module() == "Selection"; }), 0);
    }
    // Past the starter bonus by Close, then until she has greeted and gone.
    void toIdleMap() {
        toMap();
        if (map()->bonus()) {
            ASSERT_GE(until(10, [&] { return map()->bonusWaiting(); }), 0);
            ASSERT_TRUE(tap("btnClose"));
        }
        ASSERT_GE(until(400, [&] { return map()->canClick && map()->walkClip().currentFrame() == 1; }), 0);
    }
};

}  // namespace menutest
