// The level 4 play-through script (tests/scenarios/level4.txt) run by the
// headless driver over the whole game, with level 4's activity bound beside
// its frame: from the title menu to the level-complete screen.

#include <gtest/gtest.h>

#include <string>

#include "support/scenario_text.hpp"
#include "support/script_play.hpp"

namespace {

using testplay::Played;
using testplay::tail;

// The state line also tells the food the host remembers.
Played play(const std::string& commands) {
    return testplay::playCommands(commands, testplay::gameStarter({.moreState = [](shell::Game& g) {
                                                  return "food=" + g.host().currentFoodColor;
                                              }}));
}

TEST(FirstAidScript, PlaysFromTheTitleMenuToTheLevelCompleteScreen) {
    Played p = play(testplay::scenario("level4"));
    EXPECT_EQ(p.status, 0) << tail(p.out) << p.err;
    // The food chosen in the panel reached the host once the panel closed.
    EXPECT_NE(p.out.find("food=food4"), std::string::npos) << p.out;
}

// The play-through up to the open food panel, then a pause: after Play the
// level is in "popup" again and the back key closes the panel, whose food
// demand comes back.
TEST(FirstAidScript, APauseOverTheOpenFoodPanelLeavesItOpenForTheBackKey) {
    Played p = play(testplay::scenarioThrough("level4", "until =0 show foodOptns => label=selectFood") +
                    "expect state => game=popup\n"
                    "background\n"
                    "expect state => game=pause\n"
                    "foreground\n"
                    "tap btnPlay\n"
                    "expect state => game=popup\n"
                    "expect show foodOptns => label=selectFood visible=1\n"
                    "back\n"
                    "until 5 state => game=game\n"
                    "until 5 show foodOptns => frame=1\n"
                    "until 10 show bubbleH => label=canAct\n"
                    "expect show bubbleH/hint => label=selectFood\n");
    EXPECT_EQ(p.status, 0) << tail(p.out) << p.err;
}

}  // namespace
