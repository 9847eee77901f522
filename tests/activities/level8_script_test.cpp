// Level 8 driven through the headless driver over the whole game, with the
// level's activities bound beside its frame: the play-through script
// (tests/scenarios/level8.txt) and the rules that decide whether the story
// moves on: the hand-over between the hub and the mini-game, the music of
// each, the sewing swipe and the food choice. The state answer carries the
// level's class-wide fields and the host's food so the scripts can see them.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/level_state.hpp"
#include "support/scenario_text.hpp"
#include "support/script_play.hpp"

namespace {

using testplay::lastAnswer;
using testplay::Played;

Played play(const std::string& commands) {
    return testplay::playCommands(commands, testplay::gameStarter({.moreState = testplay::level8Words}));
}

std::string scenarioUpTo(const std::string& marker) { return testplay::scenarioUpTo("level8", marker); }

TEST(HouseScript, PlaysFromTheTitleMenuThroughBothVisitsAndTheMiniGameToTheMap) {
    Played p = play(testplay::scenario("level8"));
    EXPECT_EQ(p.status, 0) << p.out;
}

TEST(HouseScript, TheChosenFoodIsKeptForTheRunAndReplayForgetsIt) {
    Played p = play(scenarioUpTo("# 16.") +
                    "expect state => food2=food4 fcolor2=food4 duckFood=food4 visit=1 replay=1\n"
                    "until 600 show btnReplay => visible=1 pointer=1\n"
                    "sounds\n"
                    "tap btnReplay\n"
                    // Replay starts visit 0 again, with the level's music from its beginning.
                    "expect state => game=game food2=food1 fcolor2=food1 visit=0\n"
                    "expect sounds => play:IngameSound_Level8\n"
                    "until 30 show @Step10_Marshlet/pomsy1 => label=normal1\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

// --- the hand-overs -----------------------------------------------------------------

TEST(HouseHandOver, TheBagPackTakesTheHubDownAndTheMiniGameCountsTheVisit) {
    Played p = play(scenarioUpTo("# The mini-game.") +
                    "expect state => visit=1\n"
                    // Nothing of the hub is left: no instance, no frame work, no sound.
                    "absent @Step10_Marshlet\n"
                    "absent bubbleH\n"
                    "tick 60\n"
                    "sounds\n");
    ASSERT_EQ(p.status, 0) << p.out;
    const std::string later = lastAnswer(p.out);
    for (const char* hubSound : {"SmallDuck", "Watch", "Tense", "Sob", "Brisa"})
        EXPECT_EQ(later.find(hubSound), std::string::npos) << hubSound << " after the hand-over: " << later;
}

TEST(HouseHandOver, TheFirstStartLetsTheIntrosMusicPlayOn) {
    Played p = play(scenarioUpTo("# Visit 0.") + "sounds\n");
    ASSERT_EQ(p.status, 0) << p.out;
    EXPECT_EQ(lastAnswer(p.out).find("play:IngameSound_Level8"), std::string::npos) << lastAnswer(p.out);
}

TEST(HouseHandOver, ASecondVisitOfTheLevelStartsAtVisitZeroWithNoFood) {
    // Into the mini-game, back to the map, and in again from the map.
    Played p = play(scenarioUpTo("# The mini-game.") +
                    "back\n"
                    "until 20 state => module=Selection\n"
                    "until 900 show tutorial => label=blank\n"
                    "tap Level8\n"
                    "until 5 state => module=Level8 game=tutorial visit=0 fcolor2=food1 replay=0\n"
                    "until 60 show btnStart => visible=1 pointer=1\n"
                    "tap btnStart\n"
                    "until 30 show @Step10_Marshlet/pomsy1 => label=normal1\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

// --- waiting figures ------------------------------------------------------------------

TEST(HouseHub, BrisaLeftWaitingForTheSofaTurnsTenseAndSobsEveryFiftyFrames) {
    Played p = play(scenarioUpTo("tap @Step10_Marshlet/brisa\n") +
                    // The first step comes once 50 frames of the live wish have passed.
                    "tick 49\nexpect show @Step10_Marshlet/brisa => label=normal\n"
                    "until 3 show @Step10_Marshlet/brisa => label=tense\n"
                    "tick 49\nexpect show @Step10_Marshlet/brisa => label=tense\n"
                    "tick 1\nexpect show @Step10_Marshlet/brisa => label=sobbing\n"
                    "tick 50\nexpect show @Step10_Marshlet/brisa => label=tense\n"
                    // Her bubble waits for her all along, and a press still takes her.
                    "expect show bubbleK => label=canAct\n"
                    "tap @Step10_Marshlet/brisa\n"
                    "expect show hand1 => label=brisa1Lbl\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

TEST(HouseHub, TheDucklingThatWalksInRunsAboutAndThenWaits) {
    // The script has seen it walk in, squeak and start to run.
    Played p = play(scenarioUpTo("# 2.") +
                    "until 40 show duckNewDuck => label=ekDonTeen\n"
                    "until 40 show duckNewDuck => label=waitThere\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

TEST(HouseHub, AMissedSheetFliesBackAndPomsyTensesOnce) {
    Played p = play(scenarioUpTo("tap shhetMc\n") +
                    "tap shhetMc\n"
                    "tapin hitSitPomsy\n"
                    "expect show @Step10_Marshlet/pomsy => label=tense\n"
                    "expect show hand1 => label=sheetLbl\n"
                    "tick 20\n"
                    // Back in its place, takeable again; the hand waits for the next pick.
                    "expect show shhetMc => visible=1 pointer=1\n"
                    "expect show hand1 => label=blank\n"
                    "tap shhetMc\n"
                    "tapin hitSheetPlace\n"
                    "expect show woodSheet => visible=1\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

// --- the mini-game's clock ---------------------------------------------------------------

TEST(HouseMiniGame, TheGrassOpensOnTheTwentyNinthTickAndTheGlowSoundsOnTheThirtySeventh) {
    // The hand-over happens between two ticks: the next tick is the mini-game's first.
    Played p = play(scenarioUpTo("# The mini-game.") +
                    "tick 28\nexpect show grassMc => pointer=0\n"
                    "tick 1\nexpect show grassMc => pointer=1\n"
                    "tick 7\nsounds\n"
                    "tick 1\nsounds\n");
    ASSERT_EQ(p.status, 0) << p.out;
    std::istringstream lines(p.out);
    std::vector<std::string> soundAnswers;
    for (std::string l; std::getline(lines, l);)
        if (l.rfind("sounds", 0) == 0) soundAnswers.push_back(l);
    ASSERT_GE(soundAnswers.size(), 2u);
    EXPECT_EQ(soundAnswers[soundAnswers.size() - 2].find("play:GlowSound_Level8"), std::string::npos);
    EXPECT_NE(soundAnswers.back().find("play:GlowSound_Level8"), std::string::npos) << soundAnswers.back();
}

// --- the sewing swipe ---------------------------------------------------------------

std::string atTheSwipe() {
    return scenarioUpTo("# 7.") + "until 60 show @Step12_Marshlet => frame=1\nuntil 5 show arrHit2 => visible=1\n";
}

struct SwipeCase {
    const char* name;
    const char* moves;
    bool sews;
};

TEST(HouseSwipe, CountsOnlyMovesWithTheButtonHeldThroughTheAreasInOrder) {
    // hitA1 is at (250, 200), hitA2 at (400, 200), hitA3 at (550, 200).
    const SwipeCase cases[] = {
        {"in order", "press hitA1\nmove 255 200\nmove hitA2\nmove hitA3\nrelease hitA3\n", true},
        {"finger up", "move 255 200\nmove hitA2\nmove hitA3\ntapat 550 200\n", false},
        {"backwards", "press hitA3\nmove 545 200\nmove hitA2\nmove hitA1\nrelease hitA1\n", false},
        {"skipping the middle", "press hitA1\nmove 255 200\nmove 550 100\nmove hitA3\nrelease hitA3\n", false},
        {"lifted halfway, then finished",
         "press hitA1\nmove 255 200\nmove hitA2\nrelease hitA2\npress hitA2\nmove hitA3\nrelease hitA3\n", true},
    };
    for (const SwipeCase& c : cases) {
        Played p = play(atTheSwipe() + c.moves + "tick 1\nshow silaiAnim\n");
        ASSERT_EQ(p.status, 0) << c.name << "\n" << p.out;
        const std::string sewing = lastAnswer(p.out);
        EXPECT_EQ(sewing.find("playing=1") != std::string::npos, c.sews) << c.name << ": " << sewing;
    }
}

TEST(HouseSwipe, TheBacktrackedSwipeStillSewsWhenFinishedInOrder) {
    // hitA3 then hitA1 marks only the start; from there the swipe goes on.
    Played p = play(atTheSwipe() +
                    "press hitA3\nmove 545 200\nmove hitA1\nmove hitA2\nmove hitA3\nrelease hitA3\n"
                    "expect show silaiAnim => playing=1\nexpect show arrHit2 => label=blank\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

// --- the food choice ------------------------------------------------------------------

std::string atTheFoodBox() { return scenarioUpTo("tap foodBoxMc\nuntil =0 show foodOptns"); }

TEST(HouseFood, BackClosesThePanelAndBrisaAsksAgain) {
    Played p = play(atTheFoodBox() +
                    "tap foodBoxMc\n"
                    "until 3 show foodOptns => label=selectFood\n"
                    "expect state => game=popup\n"
                    "back\n"
                    "until 3 state => game=game module=Level8\n"
                    "until 3 show foodOptns => frame=1\n"
                    "until 20 show bubbleK => label=canAct\n"
                    "expect show bubbleK/hint => label=foodForDuck\n"
                    // Reopened, every food is there to choose again.
                    "tap foodBoxMc\n"
                    "until 3 show foodOptns => label=selectFood\n"
                    "tap food2\n"
                    "until 5 state => game=game food2=food2 fcolor2=food2 duckFood=food2\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

TEST(HouseFood, APauseWhileThePanelIsOpenComesBackToThePanel) {
    Played p = play(atTheFoodBox() +
                    "tap foodBoxMc\n"
                    "until 3 show foodOptns => label=selectFood\n"
                    "background\n"
                    "expect state => game=pause\n"
                    "foreground\n"
                    "tap btnPlay\n"
                    "expect state => game=popup\n"
                    "tap buyPopUpClose\n"
                    "until 3 state => game=game\n"
                    "expect state => food2=food1\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

TEST(HouseFood, TheBoxCarriesOnlyAfterAChoiceAndItsBubbleIsLiveAgain) {
    Played p = play(atTheFoodBox() +
                    "tap foodBoxMc\n"
                    "until 3 show foodOptns => label=selectFood\n"
                    "tap food6\n"
                    "until 3 show foodOptns => label=end\n"
                    // Before the new bubble is live a press on the box does nothing.
                    "tap foodBoxMc\n"
                    "expect show @Step10_Marshlet/dragMc => x=-300\n"
                    "expect show foodBoxMc => visible=1 label=food6\n"
                    "until 20 show bubbleK => label=canAct\n"
                    "expect show bubbleK/hint/food => label=food6\n"
                    // Once live, the press carries the box rather than reopening the panel.
                    "tap foodBoxMc\n"
                    "expect show foodBoxMc => visible=0\n"
                    "expect show dragMc/foodBoxMcDrag => label=food6\n"
                    "expect show foodOptns => label=end\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

}  // namespace
