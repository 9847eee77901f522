// The game as a loop and the headless driver see it: the state line, loading
// by name, coins in memory against the record on disk, and a loop's own
// time hook kept.

#include <gtest/gtest.h>

#include "shell/support/shell_run.hpp"

using namespace shelltest;

TEST(GameFacade, AnswersWhatTheDriverAsks) {
    ShellRun run;
    run.start();
    EXPECT_EQ(run.game->stateLine(), "host=menu module=none coins=0 game=-");
    run.game->load("welcome");
    EXPECT_EQ(run.game->stateLine(), "host=loading module=none coins=0 game=-");
    run.rt->tick();  // the runtime's own tick is enough
    EXPECT_EQ(run.game->stateLine(), "host=menu1 module=Welcome coins=0 game=visit1");

    run.host().gameData.addDiamonds(25);
    EXPECT_EQ(run.game->coins(), 25);
    EXPECT_EQ(run.game->recordText().rfind("numberOfDiamonds=0 ", 0), 0u) << "not saved yet";
    run.host().updateSharedObject();
    EXPECT_EQ(run.game->recordText().rfind("numberOfDiamonds=25 bonus=true ", 0), 0u);
    EXPECT_FALSE(run.game->exited());
}

TEST(GameFacade, KeepsTheLoopsTimeHookAndGivesItBack) {
    auto dir = freshDataDir();
    auto hs = platform::makeHeadlessServices(dir, 1);
    platform::Runtime rt;
    int passed = 0;
    rt.onTimePassed = [&](double) { ++passed; };
    {
        shell::GameOptions options;
        options.modulesFolder = hostArtFolder();
        options.modules = testModules();
        shell::Game game(rt, hs->services(), hs->sound, std::move(options));
        rt.tick();
        rt.tick();
        EXPECT_EQ(passed, 2);
        EXPECT_EQ(rt.stage().numChildren(), 1u);
    }
    EXPECT_EQ(rt.stage().numChildren(), 0u) << "the host leaves with the game";
    rt.tick();
    EXPECT_EQ(passed, 3);
    std::filesystem::remove_all(dir);
}

TEST(GameFacade, FormatsNumbersAsTheDriverPrintsThem) {
    EXPECT_EQ(shell::formatNumber(400), "400");
    EXPECT_EQ(shell::formatNumber(430.654), "430.65");
    EXPECT_EQ(shell::formatNumber(0.9), "0.9");
    EXPECT_EQ(shell::formatNumber(-300), "-300");
    EXPECT_EQ(shell::formatNumber(-0.001), "0");
    EXPECT_EQ(shell::formatNumber(std::numeric_limits<double>::quiet_NaN()), "NaN");
}
