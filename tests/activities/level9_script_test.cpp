// Level 9's morning scene driven through the headless driver over the whole
// game: the play-through script (tests/scenarios/level9.txt) and the rules
// that decide whether the morning moves on: the waits before the bubbles, the
// drops that must land, Pomsy's and Dad's impatience and the food of level 8.

#include <gtest/gtest.h>

#include <string>

#include "support/level_state.hpp"
#include "support/scenario_text.hpp"
#include "support/script_play.hpp"

namespace {

using testplay::lastAnswer;
using testplay::Played;

// The script's text up to, but without, the line that starts with the marker, so a test can play
// that line itself or put another in its place.
std::string scenarioUpTo(const std::string& marker) { return testplay::scenarioUpTo("level9", marker); }

// Only level 8's food varies here; the other earlier choices keep the defaults of EarlierChoices.
// The tests take status 0 to mean that the checks among the commands held, and print the output
// when it is not 0.
Played play(const std::string& commands, const std::string& food = "food1") {
    testplay::EarlierChoices choices;
    choices.food = food;
    return testplay::playCommands(commands, testplay::startWith(choices, testplay::level9Words));
}

TEST(MorningScript, PlaysFromTheTitleMenuThroughTheMorningAndTheBackyardToTheLesson) {
    Played p = play(testplay::scenario("level9"));
    EXPECT_EQ(p.status, 0) << p.out;
}

// The script up to the backyard: the morning and its hand-over.
std::string morning() { return scenarioUpTo("# The backyard"); }

TEST(MorningScript, TheHandOverLeavesNothingOfTheSceneAndKeepsTheCoins) {
    Played p = play(scenarioUpTo("# 1.") + "state\n");
    ASSERT_EQ(p.status, 0) << p.out;
    const std::string before = lastAnswer(p.out);
    // Everything from coins= to the end of the line is kept. It is read before the morning is
    // played, and the second run must still show it after the hand-over.
    const std::string coins = before.substr(before.find("coins="));
    // Past the hand-over nothing of the morning plays any more.
    Played q = play(morning() + "tick 1\nexpect state => " + coins +
                    " flag=flag1 float=float1\nsounds\nabsent @Step13_Marshlet\ntick 60\nsounds\n");
    ASSERT_EQ(q.status, 0) << q.out;
    // The first sounds command empties the list at the hand-over, so this last answer holds just
    // what was heard in the sixty ticks after it.
    EXPECT_EQ(lastAnswer(q.out).find("play:"), std::string::npos) << lastAnswer(q.out);
}

TEST(MorningScript, LeavingTheLevelForgetsTheFlagAndTheFloat) {
    Played p = play(morning() + "expect state => flag=flag1 float=float1\n"
                                 "back\n"
                                 "until 20 state => module=Selection flag= float=\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

// --- timing --------------------------------------------------------------------------

TEST(MorningTiming, PomsyWalksInTenFramesAfterStart) {
    Played p = play(scenarioUpTo("# 1.") +
                    "tick 9\nexpect show @Step13_Marshlet/pomsy2 => label=blank\n"
                    "tick 1\nexpect show @Step13_Marshlet/pomsy2 => label=comeInHall\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

TEST(MorningTiming, TheLightBubbleStartsFiveFramesAfterTheWalkInEnds) {
    // The bubble appears on the fifth tick after the walk-in's end and goes live on the sixth. The
    // pointing hand comes with the live bubble, not with its first frame.
    Played p = play(scenarioUpTo("# 1.") +
                    "until 30 show @Step13_Marshlet/pomsy2 => label=normal\n"
                    "tick 4\nexpect show bubbleH => frame=1\n"
                    "tick 1\nexpect show bubbleH => frame=2\n"
                    "expect show bubbleH/hint => label=wantSwitchOn\n"
                    "expect show hand1 => label=blank\n"
                    "tick 1\nexpect show bubbleH => label=canAct\n"
                    "expect show hand1 => label=switchLbl\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

TEST(MorningTiming, TheFirstShoutLastsFiftyFramesAndItsLaughStops) {
    // The marker is the script's own wait for the shout, so the test waits for itself and counts
    // from the first frame seen: 48 ticks still shouting, then 2 more to normal, 50 together. The
    // sounds command in between empties the list, so the laugh's stop must fall in those last two
    // ticks.
    Played p = play(scenarioUpTo("until =53 show duck1 => label=shouting") +
                    "until 80 show duck1 => label=shouting\n"
                    "tick 48\nexpect show duck1 => label=shouting\n"
                    "sounds\n"
                    "tick 2\nexpect show duck1 => label=normal\n"
                    "expect show hand1 => label=pickAllDuck\n"
                    "expect show bubbleH => frame=1\n"
                    "sounds\n");
    ASSERT_EQ(p.status, 0) << p.out;
    EXPECT_NE(lastAnswer(p.out).find("stop:LaughSound_Level9"), std::string::npos) << lastAnswer(p.out);
}

TEST(MorningTiming, ThePauseHoldsTheShoutWhileTheClipsPlayOn) {
    // The 10 ticks before the pause and 38 after it make the same 48 as in the test above; the 100
    // in between do not count. The game is back in play once btnPlay is tapped.
    Played p = play(scenarioUpTo("until =53 show duck1 => label=shouting") +
                    "until 80 show duck1 => label=shouting\n"
                    "tick 10\n"
                    "background\n"
                    "expect state => game=pause\n"
                    "tick 100\n"
                    "expect show duck1 => label=shouting\n"
                    "expect show quackAnim => playing=1\n"
                    "foreground\n"
                    "tap btnPlay\n"
                    "expect state => game=game\n"
                    "tick 38\nexpect show duck1 => label=shouting\n"
                    "until 3 show duck1 => label=normal\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

// --- waiting figures -----------------------------------------------------------------

TEST(MorningWaiting, PomsyLeftWaitingForTheLightWatchesTensesAndSobsThenCalmsAtTheSwitch) {
    // Her mood steps about every fifty ticks: normal, watch, tense, sobbing, then back and forth
    // between the last two. The list is emptied before the switch is tapped, so the sobbing's stop
    // belongs to the tap.
    Played p = play(scenarioUpTo("tapin hitSwitchPlace") +
                    "tick 50\nexpect show @Step13_Marshlet/pomsy2 => label=normal\n"
                    "until 2 show @Step13_Marshlet/pomsy2 => label=watch\n"
                    "tick 50\nexpect show @Step13_Marshlet/pomsy2 => label=tense\n"
                    "tick 50\nexpect show @Step13_Marshlet/pomsy2 => label=sobbing\n"
                    "tick 50\nexpect show @Step13_Marshlet/pomsy2 => label=tense\n"
                    "tick 50\nexpect show @Step13_Marshlet/pomsy2 => label=sobbing\n"
                    "sounds\n"
                    "tapin hitSwitchPlace\n"
                    "expect show @Step13_Marshlet/pomsy2 => label=normal\n"
                    "tick 1\nsounds\n");
    ASSERT_EQ(p.status, 0) << p.out;
    EXPECT_NE(lastAnswer(p.out).find("stop:sobbingSound_Level9"), std::string::npos) << lastAnswer(p.out);
}

TEST(MorningWaiting, DadLeftWaitingTurnsTenseOnceAndTheHouseCalmsHim) {
    // The marker spans two lines to pick the tap that is followed by the check of dragMc. Unlike
    // Pomsy, Dad is still tense 200 ticks on, and lifting the house does not calm him; giving it
    // to him does.
    Played p = play(scenarioUpTo("tapin hitHomeBox\nexpect show dragMc") +
                    "until 60 show dad => label=tense\n"
                    "tick 200\nexpect show dad => label=tense\n"
                    // He stays tense while the house is carried to him.
                    "tapin hitHomeBox\n"
                    "tick 60\nexpect show dad => label=tense\n"
                    "tapin dad\n"
                    "expect show dad => label=ExpNormalHome\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

// --- taps and drops --------------------------------------------------------------------

TEST(MorningTaps, PomsyCannotBePickedBeforeHerBubbleIsLive) {
    // The pick is first tried right after the switch, while the bubble is not yet live: Dpomsy3
    // stays parked at x=-300 and no hand is shown. The same tap counts once the bubble reaches
    // canAct.
    Played p = play(scenarioUpTo("tapin hitSwitchPlace") +
                    "tapin hitSwitchPlace\n"
                    "tap @Step13_Marshlet/pomsy2\n"
                    "expect show Dpomsy3 => x=-300\n"
                    "expect show hand1 => label=blank\n"
                    "until 10 show bubbleH => label=canAct\n"
                    "tap @Step13_Marshlet/pomsy2\n"
                    "expect show hand1 => label=onfloor\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

TEST(MorningTaps, AMissedDropLeavesEachProxyOnTheFingerWithoutAReaction) {
    struct Case {
        const char* name;
        // Used twice: the script is cut before this line, and the second run plays it as the drop
        // that lands.
        const char* upTo;  // the script line of the drop
        const char* proxy;
    };
    const Case cases[] = {
        {"Pomsy", "tapin hitPomsyPlace", "Dpomsy3"},
        {"the ducklings", "tapin hitBackPlace", "DDuckALL"},
        {"the duck house", "tapin dad", "dragMc"},
    };
    for (const Case& c : cases) {
        Played p = play(scenarioUpTo(c.upTo) +
                        "sounds\n"
                        "tapat 400 60\n"
                        "tick 20\n"
                        "sounds\n"
                        "show " + std::string(c.proxy) + "\n");
        ASSERT_EQ(p.status, 0) << c.name << "\n" << p.out;
        const std::string proxy = lastAnswer(p.out);
        const std::string said = p.out.substr(p.out.rfind("\nsounds"));
        // The text begins with the newline that rfind matched, so the search for the line's end
        // starts at 1 to step over it. The proxy's answer on the next line is left out.
        EXPECT_EQ(said.substr(0, said.find("\n", 1)).find("play:"), std::string::npos) << c.name << ": " << said;
        EXPECT_NE(proxy.find("x=400"), std::string::npos) << c.name << ": " << proxy;
        // The drop lands afterwards, so the story goes on.
        Played q = play(scenarioUpTo(c.upTo) + "tapat 400 60\n" + c.upTo + "\nexpect show " + c.proxy + " => x=-300\n");
        EXPECT_EQ(q.status, 0) << c.name << "\n" << q.out;
    }
}

TEST(MorningTaps, HomeAndTheSettingsWaitWhilePomsyIsCarried) {
    // After the drop the settings are tried before Home, because Home leaves the level.
    Played p = play(scenarioUpTo("tapin hitPomsyPlace") +
                    "tap BtnHome\n"
                    "tap BtnSetting\n"
                    "tick 5\n"
                    "expect state => module=Level9 game=game\n"
                    "expect show @Step13_Marshlet/BtnSetting => frame=1\n"
                    "tapin hitPomsyPlace\n"
                    "tap BtnSetting\n"
                    "expect show @Step13_Marshlet/BtnSetting => frame=2\n"
                    "tap BtnHome\n"
                    "until 30 state => module=Welcome\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

// --- earlier choices -----------------------------------------------------------------

TEST(MorningFood, ThePlateAndTheBoxShowTheFoodChosenInLevelEight) {
    // food1 is also the default, so the food4 run is the one that shows the plate and the box
    // following the choice.
    for (const char* food : {"food1", "food4"}) {
        Played p = play(scenarioUpTo("# 1.") + "expect state => food9=" + food + "\n" +
                            "expect show foodBox => label=" + food + "\n" +
                            "expect show duckFoodPlate => label=" + food + "\n",
                        food);
        EXPECT_EQ(p.status, 0) << food << "\n" << p.out;
    }
}

}  // namespace
