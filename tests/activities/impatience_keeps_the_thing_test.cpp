// A child who waits while a figure asks for a thing: the figure's impatience
// changes its pose, and the thing it asks for must stay shown and take the
// tap on every frame of the wait. One case a level, each played from its
// play-through up to the wish, then left alone for 101 frames (two steps of
// impatience) before the tap.

#include <gtest/gtest.h>

#include <string>

#include "support/scenario_text.hpp"
#include "support/script_play.hpp"

namespace {

struct WaitCase {
    const char* level;     // the play-through
    const char* wishLine;  // its last line before the tap on the thing
    const char* demand;
    const char* figure;
    const char* thing;
    const char* reaction;  // the figure's label after the wait
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.level << " " << c.demand; }

class AWaitingFigure : public ::testing::TestWithParam<WaitCase> {};

TEST_P(AWaitingFigure, NeitherHidesNorDisablesTheThingItAsksFor) {
    const WaitCase& c = GetParam();
    std::string script = testplay::scenarioThrough(c.level, c.wishLine);
    for (int t = 1; t <= 101; ++t)
        script += "tick 1\nexpect show " + std::string(c.thing) + " => visible=1 pointer=1\n";
    script += "expect show " + std::string(c.figure) + " => label=" + c.reaction + "\n";
    script += "tap " + std::string(c.thing) + "\n";
    testplay::Played p = testplay::playCommands(script, testplay::gameStarter());
    EXPECT_EQ(p.status, 0) << testplay::tail(p.out, 2000);
}

INSTANTIATE_TEST_SUITE_P(
    EveryLevel, AWaitingFigure,
    ::testing::Values(
        WaitCase{"level1", "expect show bubbleH/hint => label=askFoodBasket", "askFoodBasket", "pomsy1", "foodbasket",
                 "tense"},
        WaitCase{"level2", "expect show bubbleP/hint => label=eatSoap", "eatSoap", "duck2", "hitTubDuck",
                 "ExpQuackMud"},
        WaitCase{"level3", "expect show bubbleH/hint => label=handshower", "handshower", "pomsy1", "handshower",
                 "tense"},
        WaitCase{"level4", "expect show bubbleH/hint/foodBowlHint => label=food4", "food1", "pomsy", "foodA", "tense"},
        WaitCase{"level5", "expect show bubbleM/hint => label=bagPick", "bagPick", "@Step5_Marshlet/mom1", "bagMc",
                 "tense"},
        WaitCase{"level6", "expect show bubbleH/hint => label=shopping", "shopping", "pomsy", "cat1", "sobbing"},
        WaitCase{"level7", "expect show bubbleD/hint => label=giveSteelRake", "giveSteelRake", "dad1", "steelRake",
                 "tense"},
        WaitCase{"level8", "expect show bubbleH/hint => label=wantWoodSheet", "wantWoodSheet", "pomsy", "shhetMc",
                 "tense"},
        WaitCase{"level9", "expect show bubbleH/hint/flag => label=flag1", "wantFlag", "pomsy1", "flagMc",
                 "ExpSobbingDuck"}),
    [](const auto& info) { return std::string(info.param.level); });

}  // namespace
