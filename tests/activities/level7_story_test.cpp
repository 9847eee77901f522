// Level 7 played by the headless driver over the whole game, with the
// level's module bound: the road in, hub visit 0 (the door that lets Pomsy
// in at once, the rake that flies back), the hand-over to the drill game
// through the level's count, and hub visit 1 up to Brisa at the gate.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/driver/headless_run.hpp"
#include "shell/game.hpp"
#include "app/game_modules.hpp"

namespace {

namespace fs = std::filesystem;

void startPond(app::Session& s) {
    shell::GameOptions options;
    shell::ModuleRegistry modules = app::gameModules();
    options.modules = std::move(modules);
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
};

// Runs the script file, or the commands when no file is named.
Played play(const std::string& scriptFile, const std::string& commands = "") {
    static int runs = 0;
    fs::path dir = fs::path(::testing::TempDir()) /
                   ("featherly_pond_" + std::to_string(::getpid()) + "_" + std::to_string(++runs));
    fs::remove_all(dir);
    fs::create_directories(dir);
    app::DriverOptions options;
    options.headless = true;
    if (!scriptFile.empty()) options.script = scriptFile;
    options.dataDir = dir.string();
    options.seed = 1;
    std::istringstream in(commands);
    std::ostringstream out, err;
    int status = app::runHeadless(options, in, out, err, startPond);
    fs::remove_all(dir);
    return {status, out.str() + err.str()};
}

TEST(Level7Story, PlaysFromTheTitleMenuThroughFourVisitsAndThreeGamesToTheLevelCompleteScreen) {
    Played p = play((fs::path(FEATHERLY_TEST_DIR) / "scenarios" / "level7.txt").string());
    EXPECT_EQ(p.status, 0) << p.out;
    // The script lists the sounds of Pomsy's cheer, which says hurray once.
    int hurrays = 0;
    for (std::size_t at = p.out.find("play:HurraySound_Level7"); at != std::string::npos;
         at = p.out.find("play:HurraySound_Level7", at + 1))
        ++hurrays;
    EXPECT_EQ(hurrays, 1);
}

TEST(Level7Story, ABackgroundNoticeDuringTheIntroLeavesNoFrozenHub) {
    // The notice pauses the level with no pause screen to press Play on;
    // Start must bring the hub up running all the same.
    Played p = play("",
                    "load Level7\n"
                    "until 60 show btnStart => visible=1 pointer=1\n"
                    "background\n"
                    "foreground\n"
                    "tap btnStart\n"
                    "absent @PauseScreen_Level7\n"
                    "until 15 show bubbleD => label=canAct\n"
                    "expect show bubbleD/hint => label=giveSteelRake\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

}  // namespace
