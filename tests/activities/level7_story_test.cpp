// Level 7 played by the headless driver over the whole game, with the
// level's module bound: the road in, hub visit 0 (the door that lets Pomsy
// in at once, the rake that flies back), the hand-over to the drill game
// through the level's count, and hub visit 1 up to Brisa at the gate.

#include <gtest/gtest.h>

#include <string>

#include "support/scenario_text.hpp"
#include "support/script_play.hpp"

namespace {

using testplay::Played;

TEST(Level7Story, PlaysFromTheTitleMenuThroughFourVisitsAndThreeGamesToTheLevelCompleteScreen) {
    Played p = testplay::playScript(testplay::scenarioFile("level7"), testplay::gameStarter());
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
    Played p = testplay::playCommands("load Level7\n"
                                      "until 60 show btnStart => visible=1 pointer=1\n"
                                      "background\n"
                                      "foreground\n"
                                      "tap btnStart\n"
                                      "absent @PauseScreen_Level7\n"
                                      "until 15 show bubbleD => label=canAct\n"
                                      "expect show bubbleD/hint => label=giveSteelRake\n",
                                      testplay::gameStarter());
    EXPECT_EQ(p.status, 0) << p.out;
}

}  // namespace
