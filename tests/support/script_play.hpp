#pragma once
// Plays a driver script in-process over the whole game on a fresh data
// folder, for tests that read more than the exit status of a play-through:
// a script file, or commands read a line at a time as standard input is.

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

// The game a test plays: the game's own modules unless it names others.
struct GameSetup {
    shell::ModuleRegistry modules = app::gameModules();
    // Words added to the `state` answer (fields the script wants to read);
    // an empty answer adds none.
    std::function<std::string(shell::Game&)> moreState = {};
    // Run on the new game before the script's first line (choices of
    // earlier levels set on the host).
    std::function<void(shell::Game&)> before = {};
    // The game's options beyond its modules (a platform, a file reader).
    std::function<void(shell::GameOptions&, app::Session&)> options = {};
};

// The game on the session with the driver's hooks pointing at it.
inline app::GameStarter gameStarter(GameSetup setup = {}) {
    return [setup = std::move(setup)](app::Session& s) {
        shell::GameOptions options;
        options.modules = setup.modules;
        if (setup.options) setup.options(options, s);
        auto game = std::make_shared<shell::Game>(s.runtime(), s.services(), s.mixer(), std::move(options));
        shell::Game* g = game.get();
        if (setup.before) setup.before(*g);
        s.hooks.state = [g, moreState = setup.moreState] {
            std::string words = moreState ? moreState(*g) : std::string();
            return g->stateLine() + (words.empty() ? std::string() : " " + words);
        };
        s.hooks.record = [g] { return g->recordText(); };
        s.hooks.load = [g](const std::string& name) {
            g->load(name);
            return std::string();
        };
        s.hooks.exited = [g] { return g->exited(); };
        s.keepGame(std::move(game));
    };
}

// Runs the driver headless on a data folder of its own, made before and
// removed after; `input` is what standard input holds.
// The same on a stream standing for standard input (a feed that watches
// each line as the driver reads it).
inline Played runOn(app::DriverOptions options, std::istream& in, const app::GameStarter& start) {
    namespace fs = std::filesystem;
    static std::atomic<int> runs{0};
    fs::path dir = fs::path(::testing::TempDir()) /
                   ("featherly_play_" + std::to_string(::getpid()) + "_" + std::to_string(runs++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    options.headless = true;
    options.dataDir = dir.string();
    std::ostringstream out, err;
    int status = app::runHeadless(options, in, out, err, start);
    fs::remove_all(dir);
    return {status, out.str(), err.str()};
}

inline Played run(app::DriverOptions options, const std::string& input, const app::GameStarter& start) {
    std::istringstream in(input);
    return runOn(std::move(options), in, start);
}

inline Played playScript(const std::filesystem::path& script, const app::GameStarter& start, std::uint64_t seed = 1) {
    app::DriverOptions options;
    options.script = script.string();
    options.seed = seed;
    return run(std::move(options), "", start);
}

inline Played playCommands(const std::string& commands, const app::GameStarter& start, std::uint64_t seed = 1) {
    app::DriverOptions options;
    options.seed = seed;
    return run(std::move(options), commands, start);
}

}  // namespace testplay
