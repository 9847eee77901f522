#pragma once
// Plays a driver script in-process over the whole game on a fresh data
// folder, for tests that read more than the exit status of a play-through.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "app/driver/headless_run.hpp"
#include "shell/game.hpp"
#include "app/game_modules.hpp"

namespace testplay {

struct Played {
    int status;
    std::string out;
    std::string err;
};

// The game on the session with the driver's hooks pointing at it; the
// modules default to the game's own, and `moreState` adds words to the
// `state` answer (a host field the script wants to read).
inline app::GameStarter gameStarter(shell::ModuleRegistry modules = app::gameModules(),
                                    std::function<std::string(shell::Game&)> moreState = {}) {
    return [modules = std::move(modules), moreState = std::move(moreState)](app::Session& s) {
        shell::GameOptions options;
        options.modules = modules;
        auto game = std::make_shared<shell::Game>(s.runtime(), s.services(), s.mixer(), std::move(options));
        shell::Game* g = game.get();
        s.hooks.state = [g, moreState] { return g->stateLine() + (moreState ? " " + moreState(*g) : std::string()); };
        s.hooks.record = [g] { return g->recordText(); };
        s.hooks.load = [g](const std::string& name) {
            g->load(name);
            return std::string();
        };
        s.hooks.exited = [g] { return g->exited(); };
        s.keepGame(std::move(game));
    };
}

inline Played playScript(const std::filesystem::path& script, const app::GameStarter& start, std::uint64_t seed = 1) {
    namespace fs = std::filesystem;
    static std::atomic<int> runs{0};
    fs::path dir = fs::path(::testing::TempDir()) /
                   ("featherly_play_" + std::to_string(::getpid()) + "_" + std::to_string(runs++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    app::DriverOptions options;
    options.headless = true;
    options.script = script.string();
    options.dataDir = dir.string();
    options.seed = seed;
    std::istringstream in;
    std::ostringstream out, err;
    int status = app::runHeadless(options, in, out, err, start);
    fs::remove_all(dir);
    return {status, out.str(), err.str()};
}

}  // namespace testplay
