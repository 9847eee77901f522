// The level 3 play-through script (tests/scenarios/level3.txt) run by the
// headless driver over the whole game, from the title menu into the
// bathroom.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "activities/level3/level3_module.hpp"
#include "app/driver/headless_run.hpp"
#include "shell/game.hpp"
#include "shell/game_modules.hpp"

namespace {

namespace fs = std::filesystem;

// The game's modules, with level 3's activity bound beside its frame.
shell::ModuleRegistry bathroomModules() {
    shell::ModuleRegistry modules = shell::gameModules();
    modules.add("Level3", activities::level3::bindLevel3Module);
    return modules;
}

void startBathroom(app::Session& s) {
    shell::GameOptions options;
    options.modules = bathroomModules();
    auto game = std::make_shared<shell::Game>(s.runtime(), s.services(), s.mixer(), std::move(options));
    shell::Game* g = game.get();
    s.hooks.state = [g] { return g->stateLine(); };
    s.hooks.record = [g] { return g->recordText(); };
    s.hooks.load = [g](const std::string& name) {
        g->load(name);
        return std::string();
    };
    s.hooks.exited = [g] { return g->exited(); };
    s.keepGame(std::move(game));
}

struct Played {
    int status;
    std::string out;
    std::string err;
};

Played play(const fs::path& script) {
    fs::path dir = fs::path(::testing::TempDir()) / ("featherly_bathroom_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    app::DriverOptions options;
    options.headless = true;
    options.script = script.string();
    options.dataDir = dir.string();
    options.seed = 1;
    std::istringstream in;
    std::ostringstream out, err;
    int status = app::runHeadless(options, in, out, err, startBathroom);
    fs::remove_all(dir);
    return {status, out.str(), err.str()};
}

TEST(BathroomScript, PlaysFromTheTitleMenuThroughTheBathToTheCareOptions) {
    Played p = play(fs::path(FEATHERLY_TEST_DIR) / "scenarios" / "level3.txt");
    EXPECT_EQ(p.status, 0) << p.out << p.err;
}

}  // namespace
