#pragma once
// One run of the game for the host's tests: headless services over a fresh
// data folder, a runtime, and the Game built on them with stand-in modules
// ("Welcome" and "Selection" by default) served by a scripted reader.
// restart() starts a new run in the same folder with the same device
// services, as a second launch on the same phone.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime.hpp"
#include "shell/game.hpp"
#include "shell/module_loader.hpp"
#include "support/art_builder.hpp"
#include "shell/support/scripted_reader.hpp"
#include "shell/support/test_module.hpp"
#include "support/data_dir.hpp"
#include "support/game_run.hpp"
#include "support/run_helpers.hpp"

namespace shelltest {

inline std::filesystem::path freshDataDir() { return testplay::freshDataDir("shell"); }

inline std::filesystem::path hostArtFolder() { return std::filesystem::path(FEATHERLY_SOURCE_ASSETS) / "modules"; }

// A plain full-screen module class.
inline platform::ArtFile moduleArt(const std::string& mainClass) {
    return testart::file(mainClass, {testart::ClassBuilder(mainClass, 1).drawn(800, 480)});
}

inline shell::ModuleRegistry testModules() {
    shell::ModuleRegistry modules;
    for (const char* name : {"Welcome", "Selection", "Level1", "Level2"})
        modules.add(name, [name](platform::ClassSpace& s) { s.bindClass<TestModule>(name); });
    return modules;
}

struct ShellRun : testplay::GameRun {
    ScriptedReader* reader = nullptr;

    // What the next start() uses.
    shell::BuildPlatform platform = shell::BuildPlatform::Android;
    std::function<void(ScriptedReader&)> serve = [](ScriptedReader& r) {
        r.serve("Welcome", moduleArt("Welcome"));
        r.serve("Selection", moduleArt("Selection"));
    };
    std::function<shell::ModuleRegistry()> modules = testModules;
    // Module files from a folder instead of the scripted reader.
    std::optional<std::filesystem::path> filesFrom;

    ShellRun() : GameRun("shell", 7) {}

    void start() {
        shell::GameOptions options;
        options.platform = platform;
        options.modulesFolder = filesFrom.value_or(hostArtFolder());
        reader = nullptr;
        if (!filesFrom) {
            auto scripted = std::make_unique<ScriptedReader>();
            reader = scripted.get();
            serve(*scripted);
            options.reader = std::move(scripted);
        }
        options.modules = modules();
        launch(std::move(options));
    }
    void restart() { start(); }

    ModuleLog& log() { return rt->classes().shared<ModuleLog>(); }
    TestModule* module() { return dynamic_cast<TestModule*>(host().loadedModule()); }

    // The topmost node of that instance name on the stage, if any.
    platform::Node* find(const std::string& name) {
        return testplay::findOn(rt->stage(), name, testplay::Pick::Topmost);
    }
    // A press and release at a point where a real finger reaches the node.
    bool tap(platform::Node* node) { return inputs().tap(node); }
    bool tap(const std::string& name) { return tap(find(name)); }
    void tapAt(platform::Point p) { inputs().tapAt(p); }
    bool answerDialog(bool yes) {
        bool ok = hs->dialog.answer(yes);
        rt->safePoint();
        return ok;
    }

    // From the start to the title menu: through the preloader's start button.
    void toTitleMenu() {
        ticks(126);
        ASSERT_TRUE(tap("start2"));
        ticks(1);
        ASSERT_EQ(game->moduleName(), "Welcome");
    }
    int count(const std::string& line) { return static_cast<int>(std::count(log().calls.begin(), log().calls.end(), line)); }
};

}  // namespace shelltest
