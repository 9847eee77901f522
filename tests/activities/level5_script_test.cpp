// Level 5 driven through the headless driver over the whole game, with the
// level's activities bound beside its frame: the play-through script
// (tests/scenarios/level5.txt) and the entrance's rules that decide whether
// the story moves on. The state answer carries the level's board.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "support/level_state.hpp"
#include "support/scenario_text.hpp"
#include "support/script_play.hpp"

namespace {

using testplay::Played;
using testplay::tail;

const app::GameStarter startShop = testplay::gameStarter({.moreState = testplay::level5Words});

Played play(const std::string& commands) { return testplay::playCommands(commands, startShop); }

std::string scenario() { return testplay::scenario("level5"); }

// The play-through script up to (not including) the line that starts with `marker`.
std::string scenarioUpTo(const std::string& marker) { return testplay::scenarioUpTo("level5", marker); }

// The wishes the hint showed in the answers to the script's `show` lines.
std::vector<std::string> wishesShown(const std::string& out) {
    std::vector<std::string> wishes;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("name=hint ", 0) != 0) continue;
        const auto at = line.find(" label=");
        wishes.push_back(line.substr(at + 7, line.find(' ', at + 7) - at - 7));
    }
    return wishes;
}

TEST(ShopScript, PlaysFromTheTitleMenuThroughTheShopEntrance) {
    Played p = play(scenario());
    EXPECT_EQ(p.status, 0) << p.out;
}

// The script copes with any order of the goods the racks choose by chance;
// two seeds that choose differently both play it to the task-up, and both
// leave the same trip behind.
TEST(ShopScript, PlaysThroughTheThreeSectionsForTwoSeedsThatChooseDifferentOrders) {
    std::vector<std::string> orders[2];
    const std::uint64_t seeds[] = {1, 2};
    for (int i = 0; i < 2; ++i) {
        Played p = testplay::playCommands(scenarioUpTo("# 19.") +
                                              "expect state => sections=3 visited=cat,dog,bird done=001 "
                                              "products=wrng8D,wrng1C,wrng1B\n",
                                          startShop, seeds[i]);
        EXPECT_EQ(p.status, 0) << "seed " << seeds[i] << ": " << tail(p.out, 3000);
        orders[i] = wishesShown(p.out);
        EXPECT_EQ(orders[i].size(), 5u) << "two wishes of the dog rack, three of the bird rack";
    }
    EXPECT_NE(orders[0], orders[1]) << "the seeds choose different orders";
}

// A background notice during the intro pauses the level with no activity to
// cover; the foreground notice leaves it paused. Start must not build a
// frozen hub: the door still opens.
TEST(ShopScript, StartAfterAPauseDuringTheIntroRunsTheHub) {
    Played p = play(scenarioUpTo("# 1.").substr(0, scenarioUpTo("# 1.").find("tap btnStart")) +
                    "background\n"
                    "foreground\n"
                    "tap btnStart\n"
                    "until 20 show glassDoor => frame=8\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

TEST(ShopEntrance, TheFirstStartBuildsTheHubInItsEntranceMode) {
    Played p = play(scenarioUpTo("# 1.") +
                    "expect state => activity=hub sections=0 changed=0\n"
                    "expect show @Step5_Marshlet/pomsy1 => label=blank\n"
                    "expect show @Step5_Marshlet/basketMc => label=blank\n"
                    "expect show ladyMc => label=typingAnim\n"
                    "expect show trollyMc => frame=3\n"
                    "expect show trollyMc2 => visible=0\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

TEST(ShopEntrance, TapsBeforeTheMothersBubbleIsLiveDoNothing) {
    Played p = play(scenarioUpTo("# 1.") +
                    "until 20 show glassDoor => frame=8\n"
                    // The bubble is still opening: the place takes no press yet.
                    "tapin hitPomsyPlace\n"
                    "expect show hand1 => label=blank\n"
                    "until 10 show bubbleM => label=canAct\n"
                    "tapin hitPomsyPlace\n"
                    "expect show hand1 => label=pomsy1Lbl\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

TEST(ShopEntrance, PomsyDroppedAnywhereButHerPlaceStaysOnTheFinger) {
    Played p = play(scenarioUpTo("tapin hitPomsy1Place\n") +
                    "tapin hitMom\n"
                    "expect show hand1 => label=pomsy1Lbl\n"
                    "expect show @Step5_Marshlet/pomsy1 => label=blank\n"
                    "tapin hitPomsy1Place\n"
                    "expect show @Step5_Marshlet/pomsy1 => label=looking\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

TEST(ShopEntrance, TheTalkWishWaitsForPomsysOkThoughItWasSetAtThePhoneTap) {
    Played p = play(scenarioUpTo("# 3.") +
                    // Asked, but no bubble while the mother talks.
                    "expect show bubbleM => frame=1\n"
                    "tap @Step5_Marshlet/mom\n"
                    "expect show hand1 => label=blank\n"
                    "until 70 show @Step5_Marshlet/pomsy1 => label=okMomNew\n"
                    "expect show bubbleM => frame=1\n"
                    "until 40 show @Step5_Marshlet/pomsy1 => label=normal\n"
                    "until 10 show bubbleM => label=canAct\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

TEST(ShopEntrance, TheMotherLeftWaitingAtTheDoorGrowsTense) {
    Played p = play(scenarioUpTo("# 1.") +
                    "until 20 show glassDoor => frame=8\n"
                    "expect show glassDoor/pomsyWithMom => label=normal\n"
                    "until 60 show glassDoor/pomsyWithMom => label=tense\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

}  // namespace

namespace {

TEST(ShopEntrance, PomsyCallsHerMotherOnceThenOnlyLoopsInHerSadness) {
    Played p = play(scenarioUpTo("tap @Step5_Marshlet/mom1\n") +
                    "expect show @Step5_Marshlet/pomsy1 => label=getsad\n"
                    // Many passes of the sad loop later she is still sad and the wish still open.
                    "tick 60\n"
                    "expect show @Step5_Marshlet/pomsy1 => label=getsad\n"
                    "expect show bubbleM/hint => label=callmom\n"
                    "tap @Step5_Marshlet/mom1\n"
                    "expect show hand1 => label=pomsy1Lbl\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

}  // namespace

namespace {

// What level 6 shows of the duck home once its shopping has come in.
const std::string kLevel6Colours =
    "until 900 show Level6 => visible=1 pointer=1\n"
    "tap Level6\n"
    "until 60 show btnStart => visible=1 pointer=1\n"
    "tap btnStart\n"
    "until 100 show trollyMc => label=pickItems\n"
    "expect show homeMc1 => label=col2\n"
    "expect show fugaMc1 => label=col4\n"
    "expect show plateMc1 => label=col3\n"
    "expect show tableMc1 => label=col5\n";

// A background notice while the popup drops in: the entrance ends while the
// level is paused, and the laugh that starts the throw must still come once
// the game is back; no pause screen covers the popup meanwhile.
TEST(ShopTaskUp, APauseDuringTheEntranceHoldsTheLaughBackUntilTheGameIsBack) {
    Played p = play(scenarioUpTo("# 19.") +
                    "background\n"
                    "tick 30\n"
                    "expect show taskUp => y=215.25\n"
                    "expect show taskUp/panel/lvlpomsy1/lvlpomsy2 => frame=1\n"
                    "absent btnPlay\n"
                    "foreground\n"
                    "until 3 show taskUp/panel/lvlpomsy1/lvlpomsy2 => label=laugh\n"
                    "until 60 show taskUp/panel/btnNextTaskUp => visible=1\n"
                    "until 60 state => coins=110\n"
                    "tap btnNextTaskUp\n"
                    "tick 10\n"
                    "absent taskUp\n"
                    "expect state => coins=110\n");
    EXPECT_EQ(p.status, 0) << tail(p.out, 3000);
}

// Next pressed as soon as it shows: the coins fly, land 0.2 s later, pay 10
// coins once and close the popup; Pomsy then asks to be carried.
TEST(ShopTaskUp, NextRightAfterTheThrowPaysOnceAndClosesThePopup) {
    Played p = play(scenarioUpTo("# 19.") +
                    "until 90 show taskUp/panel/btnNextTaskUp => visible=1\n"
                    "expect state => coins=100\n"
                    "tap btnNextTaskUp\n"
                    "tick 6\n"
                    "absent taskUp\n"
                    "expect state => coins=110\n"
                    "expect record => numberOfDiamonds=110\n"
                    "until 30 show bubbleH => label=canAct\n"
                    "expect show bubbleH/hint => label=pickDuckHer\n"
                    "tick 60\n"
                    "expect state => coins=110\n");
    EXPECT_EQ(p.status, 0) << tail(p.out, 3000);
}

// The back key on the open colour panel closes it without a choice; the
// thing stays asked and opens the same panel again. A pause meanwhile keeps
// the level's state at "popup".
TEST(ShopColours, BackClosesTheOpenPanelWithoutAChoiceAndAPauseKeepsItsState) {
    Played p = play(scenarioUpTo("tap fugaMc\n") +
                    "tap fugaMc\n"
                    "expect state => game=popup\n"
                    "background\n"
                    "foreground\n"
                    "tap btnPlay\n"
                    "expect state => game=popup\n"
                    "back\n"
                    "until 5 show duckHomeOptions => frame=1\n"
                    "expect state => module=Level5 game=game\n"
                    "expect show fugaMc => label=col1\n"
                    "expect show bubbleH => label=canAct\n"
                    "expect show bubbleH/hint => label=fugaMc\n"
                    "tap fugaMc\n"
                    "expect show duckHomeOptions => label=selectOptions\n"
                    "expect show duckHomeOptions/subPanel => label=fugaMc\n");
    EXPECT_EQ(p.status, 0) << tail(p.out, 3000);
}

// Pomsy grows impatient while the panel is open and calms at the choice;
// the chosen thing can be taken only once her bubble is live again.
TEST(ShopColours, AChoiceCalmsPomsyAndTheThingIsTakenOnceHerBubbleIsBack) {
    Played p = play(scenarioUpTo("tap fugaMc\n") +
                    "tap fugaMc\n"
                    "until 60 show @Step5_Marshlet/pomsy2 => label=watch\n"
                    "expect show duckHomeOptions => label=selectOptions\n"
                    "tap col4\n"
                    "expect show @Step5_Marshlet/pomsy2 => label=normal\n"
                    "tick 1\n"
                    "tap fugaMc\n"
                    "expect show Dobj => x=-300\n"
                    "expect show duckHomeOptions => label=end\n"
                    "until 10 show bubbleH => label=canAct\n"
                    "tap fugaMc\n"
                    "expect show Dobj => label=fugaMc\n"
                    "expect show duckHomeOptions => frame=1\n");
    EXPECT_EQ(p.status, 0) << tail(p.out, 3000);
}

// Replay from the level-complete screen plays only the farewell.
TEST(ShopFarewell, ReplayShowsOnlyTheFarewellAtTheCashier) {
    Played p = play(scenarioUpTo("# 27.") +
                    "until 60 show @LevelUp_Level5/levelUp => visible=1\n"
                    "until 600 show btnReplay => visible=1 pointer=1\n"
                    "tap btnReplay\n"
                    "until 5 state => activity=hub game=game\n"
                    "expect show @Step5_Marshlet/pomsy4 => label=lookAtPomsyBack\n"
                    "expect show trollyMc3/trolly => label=end\n"
                    "expect show @Step5_Marshlet/pomsy1 => label=blank\n"
                    "until 30 show @Step5_Marshlet/ladyMc => label=thankYouForShopping\n"
                    "until 40 show bubbleM => label=canAct\n"
                    "expect show bubbleM/hint => label=bagPick\n");
    EXPECT_EQ(p.status, 0) << tail(p.out, 3000);
}

// A child who waits before giving the mother her bag: she turns tense on the
// 51st frame of her wish and stays so, while the bag stands at "normal",
// taking taps, on every frame of the wait; the farewell then goes on to the
// level-complete screen and the map.
TEST(ShopFarewell, TheBagStaysTappableHoweverLongTheChildWaitsAndTheLevelCompletes) {
    const std::string before = scenarioUpTo("tap bagMc");
    const std::string after = scenario().substr(before.size());
    for (int wait : {51, 101, 300}) {
        std::string waits;
        for (int t = 0; t < wait; ++t) waits += "tick 1\nexpect show bagMc => frame=1 label=normal visible=1 pointer=1\n";
        Played p = play(before + waits + "expect show @Step5_Marshlet/mom1 => label=tense\n" + after);
        EXPECT_EQ(p.status, 0) << "a wait of " << wait << ": " << tail(p.out, 3000);
    }
}

TEST(ShopColours, LevelSixAfterTheTripShowsTheChosenColours) {
    Played p = play(scenario() + kLevel6Colours);
    EXPECT_EQ(p.status, 0) << tail(p.out, 3000);
}

// A new visit of the level starts from the first colours, and a child who
// leaves it before choosing keeps the colours the later levels show.
TEST(ShopColours, ANewVisitResetsTheLevelsColoursAndKeepsTheHosts) {
    Played p = play(scenario() +
                    "until 900 show Level5 => visible=1 pointer=1\n"
                    "tap Level5\n"
                    "until 60 show btnStart => visible=1 pointer=1\n"
                    "tap btnStart\n"
                    "until 5 state => module=Level5 game=game activity=hub sections=0\n"
                    "expect show @Step5_Marshlet/homeMc => label=col1\n"
                    "expect show @Step5_Marshlet/fugaMc => label=col1\n"
                    "expect show @Step5_Marshlet/dishMc/d1 => label=col1\n"
                    "expect show @Step5_Marshlet/tableMc/tablePlate => label=col1\n"
                    "tap @Step5_Marshlet/BtnHome\n"
                    "until 60 state => module=Welcome\n"
                    "tap btnPlay\n"
                    "until 60 state => module=Selection\n" +
                    kLevel6Colours);
    EXPECT_EQ(p.status, 0) << tail(p.out, 3000);
}

}  // namespace
