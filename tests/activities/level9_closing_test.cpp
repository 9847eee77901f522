// The backyard's second pass after the swimming lesson, driven through the
// headless driver from the play-through script's lines: the counts of the
// clap, the bubbles and the last laugh, the float that stays on the finger,
// the duckling's demand without a bubble, and which choices Replay keeps and
// a new visit forgets.

#include <gtest/gtest.h>

#include <string>

#include "support/level_state.hpp"
#include "support/scenario_text.hpp"
#include "support/script_play.hpp"

namespace {

using testplay::Played;

Played play(const std::string& commands) {
    return testplay::playCommands(commands, testplay::startWith({}, testplay::level9Words));
}

Played playTo(const std::string& marker, const std::string& more) {
    return play(testplay::scenarioUpTo("level9", marker) + more);
}

// The whole script: the level played to the map, after its Next.
Played playedThrough(const std::string& more) { return play(testplay::scenario("level9") + more); }

TEST(ClosingTiming, TheClapCountsItsFirstFrameSoTheFloatIsAskedFortyNineFramesLater) {
    // The scene is attached in the tick the script's last line waited for.
    Played p = playTo("# 24.",
                      "tick 9\nexpect show pomsy1 => label=normalLookAtDuckFront\n"
                      "tick 1\nexpect show pomsy1 => label=clap\n"
                      "expect state => H=\n"
                      "tick 48\nexpect state => H=\n"
                      "expect show pomsy1 => label=clap\n"
                      "tick 1\nexpect state => H=removeFloat\n"
                      "expect show pomsy1 => label=normal\n"
                      "expect sounds => stop:ClapSound_Level9 stop:LaughSound_Level9\n"
                      "tick 3\nexpect show bubbleH => frame=1\n"
                      "tick 1\nexpect show bubbleH => frame=2\n"
                      "tick 1\nexpect show bubbleH => label=canAct\n"
                      "expect show bubbleH => x=505 y=156\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

TEST(ClosingFloat, AFloatDroppedAwayFromItsPlaceStaysOnTheFingerWhilePomsyGrowsImpatient) {
    // Her impatience counts from the live bubble, not from the pick.
    Played p = playTo("tap duck9",
                      "tap duck9\n"
                      "tapat 300 300\n"
                      "expect show DfloatMc => x=300 y=300 label=float5\n"
                      "expect show pomsy1 => label=normal\n"
                      "tapat 200 120\n"
                      "expect show DfloatMc => x=200 y=120\n"
                      "tick 50\nexpect show pomsy1 => label=normal\n"
                      "tick 1\nexpect show pomsy1 => label=watch\n"
                      "expect sounds => play:WatchSound_Level9\n"
                      "expect show pondFloatMc => visible=0\n"
                      "tapin hitFloat\n"
                      "expect show pondFloatMc => visible=1 label=float5\n"
                      "expect show DfloatMc => x=-300\n"
                      "expect show pomsy1 => label=lastDialogHurray\n"
                      "expect show bubbleH => frame=1\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

TEST(ClosingDucks, TheDucklingGoesToItsMotherWithoutABubbleButTheThreeDucksWaitForOne) {
    Played p = playTo("# 25.",
                      "until 40 show bubbleDuck => frame=2\n"
                      "expect state => H=wantDuck90\n"
                      "expect show bubbleH => frame=1\n"
                      // No bubble and no impatience for this one.
                      "tick 120\nexpect show pomsy1 => label=normal\n"
                      "expect show bubbleDuck => frame=3\n"
                      "tapin hitDuck9place\n"
                      "expect show duck9 => label=blank\n"
                      "tapin hitDuckPamperPlace\n"
                      "expect show pomsy1 => label=pamLaugh\n"
                      // Five runs of her laugh, its seventh frame counting each.
                      "tick 45\nexpect show pomsy1 => label=pamLaugh\n"
                      "tick 1\nexpect show pomsy1 => label=normal\n"
                      "expect sounds => stop:LaughSound_Level9\n"
                      "expect state => H=pomsyWantAllDucks\n"
                      // Before her bubble is live the ducks stay where they are.
                      "tapin hitPickDuck\n"
                      "expect show duck3 => label=normal\n"
                      "expect show DDuckAllthree => x=-300\n"
                      "until 10 show bubbleH => label=canAct\n"
                      "tapin hitPickDuck\n"
                      "expect show duck3 => label=blank\n"
                      // Anywhere on her will do.
                      "tapat 470 210\n"
                      "expect show pomsy1 => label=lastDialog\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

TEST(ClosingEnd, TheLastLaughRunsFiftyFramesWhateverIsTapped) {
    Played p = playTo("tick 49\nexpect show @Step14_Marshlet",
                      "tapin hitPickDuck\ntapin pomsy1\ntapat 600 400\n"
                      "tick 48\n"
                      "expect show pomsy1 => label=endLaugh\n"
                      "tick 1\n"
                      "expect show @Step14_Marshlet => visible=1\n"
                      "tick 1\n"
                      "absent @Step14_Marshlet\n"
                      "expect show @LevelUp_Level9 => visible=1\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

// --- the choices across plays --------------------------------------------------------

TEST(ClosingChoices, ReplayKeepsTheFlagAndFloatAndPlaysTheFirstPassAgain) {
    const std::string all = testplay::scenario("level9");
    const auto morning = all.find("\n# 1.");
    const auto backyard = all.find("\n# The backyard");
    ASSERT_NE(morning, std::string::npos);
    ASSERT_NE(backyard, std::string::npos);
    Played p = playTo("until 300 show btnNext",
                      "until 300 show btnReplay => pointer=1\n"
                      "tap btnReplay\n"
                      "expect state => flag=flag3 float=float5 coins=140 game=game\n" +
                          all.substr(morning + 1, backyard - morning) +
                          "until 5 show @Step14_Marshlet => visible=1\n"
                          "expect show @Step14_Marshlet/dad => label=ExpNormalHome\n"
                          "expect show flagMcAnim => label=blank\n"
                          "tick 10\nexpect state => D=wantDuckHome flag=flag3 float=float5\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

TEST(ClosingChoices, ANewVisitFromTheMapStartsWithTheFirstFlagAndFloat) {
    Played p = playedThrough("until 900 show tutorial => label=blank\n"
                             "tap Level9\n"
                             "until 5 state => module=Level9 game=tutorial\n"
                             "expect state => flag=flag1 float=float1\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

}  // namespace
