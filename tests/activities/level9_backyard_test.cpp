// The backyard's first pass driven through the headless driver over the
// whole game, from the play-through script's lines: the counts that decide
// when the story moves on (the bubbles, the impatience, the slide, the
// laugh, the rub, the hand-over), the flag and float panels, the drops that
// fly back and those that stay on the finger, and the colours of earlier
// levels.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/level_state.hpp"
#include "support/scenario_text.hpp"
#include "support/script_play.hpp"

namespace {

using testplay::EarlierChoices;
using testplay::lastAnswer;
using testplay::Played;

// The script up to the line starting with `marker`, then `more`.
Played playTo(const std::string& marker, const std::string& more, const EarlierChoices& choices = {}) {
    // The marker's own line is not played. A test that needs that step repeats it in `more`, as
    // the flag tests do with "tap flag3"; the others put something else in its place. The two
    // texts are simply joined, so `more` has to start with a whole command.
    return testplay::playCommands(testplay::scenarioUpTo("level9", marker) + more,
                                  testplay::startWith(choices, testplay::level9Words));
}

// Gives the sounds answer only when "sounds" is the script's last command. Each such answer covers
// what happened since the previous one, which is why many tests ask once early on and ignore that
// answer: it clears away the sounds of the play-through so far.
std::string sounds(const std::string& out) { return lastAnswer(out); }

// --- counts --------------------------------------------------------------------------

TEST(BackyardTiming, DadAsksTenFramesInAndHisBubbleComesFourFramesLater) {
    // The waits are pinned from both sides: after 9 frames the wish is still empty and the 10th
    // sets it; after 3 more the bubble is still on frame 1 and the 4th moves it to frame 2. A wait
    // one frame shorter or longer fails one of the paired checks.
    Played p = playTo("# The backyard",
                      "until 5 show @Step14_Marshlet => visible=1\n"
                      "tick 9\nexpect state => D=\n"
                      "tick 1\nexpect state => D=wantDuckHome\n"
                      "tick 3\nexpect show bubbleD => frame=1\n"
                      "tick 1\nexpect show bubbleD => frame=2\n"
                      "expect show bubbleD/hint => label=wantDuckHome\n");
    // The checks are part of the script text, so the status is the verdict on all of them, and the
    // output is printed to show how the play went.
    EXPECT_EQ(p.status, 0) << p.out;
}

// The first step takes 51 frames and the later ones 50. Pomsy is still normal at 50, then watch at
// 51, tense at 101 and sobbing at 151. Dad turns tense at 51 as well, but another 100 frames, time
// enough for two more steps, leave him in the same pose.
TEST(BackyardTiming, ImpatienceStepsFiftyOneFramesAfterTheLiveBubbleThenEveryFifty) {
    // Dad holding the house steps along his pose family; Pomsy wanting the
    // ducks on the pond goes through her moods with her own sounds.
    Played dad = playTo("tapin hitHomePlace",
                        "tick 50\nexpect show @Step14_Marshlet/dad => label=ExpNormalHome\n"
                        "tick 1\nexpect show @Step14_Marshlet/dad => label=ExpTenseHome\n"
                        "tick 100\nexpect show @Step14_Marshlet/dad => label=ExpTenseHome\n");
    EXPECT_EQ(dad.status, 0) << dad.out;
    Played pomsy = playTo("tapin hitPickDuck",
                          "sounds\n"
                          "tick 50\nexpect show @Step14_Marshlet/pomsy => label=normal\n"
                          "tick 1\nexpect show @Step14_Marshlet/pomsy => label=watch\n"
                          "tick 49\nexpect show @Step14_Marshlet/pomsy => label=watch\n"
                          "tick 1\nexpect show @Step14_Marshlet/pomsy => label=tense\n"
                          "tick 50\nexpect show @Step14_Marshlet/pomsy => label=sobbing\n"
                          "sounds\n");
    ASSERT_EQ(pomsy.status, 0) << pomsy.out;
    // This one answer spans all 151 frames since the opening "sounds", so it should hold the
    // sounds of all three moods. Their order is not checked.
    const std::string heard = sounds(pomsy.out);
    for (const char* s : {"play:WatchSound_Level9", "play:TensedSound_Level9", "play:sobbingSound_Level9"})
        EXPECT_NE(heard.find(s), std::string::npos) << s << " in " << heard;
}

TEST(BackyardTiming, TheSlideChainRunsAtTwentyTwoThirtyFiveAndFortySixFrames) {
    // The script's own wait for getSlide is replaced by a plain tick 10 and a check, which fixes
    // the frame the rest is counted from. The ticks then add up: 21 + 1 = 22 for Pomsy's normal,
    // 12 + 1 more = 35 for duck21, 10 + 1 more = 46 for duck20.
    Played p = playTo("until =10 show duck14 => label=getSlide",
                      "tick 10\nexpect show duck14 => label=getSlide\n"
                      "tick 21\nexpect show @Step14_Marshlet/pomsy => label=normallookAtSlider\n"
                      "tick 1\nexpect show @Step14_Marshlet/pomsy => label=normal\n"
                      "tick 12\nexpect show duck21 => label=blank\n"
                      "tick 1\nexpect show duck21 => label=smallGoDown\n"
                      "tick 10\nexpect show duck20 => label=blank\n"
                      "tick 1\nexpect show duck20 => label=normalInWater\n"
                      // The splash reaches Pomsy after the slide's "normal" and runs to its end.
                      "until 30 show @Step14_Marshlet/pomsy => label=splashedWater\n"
                      "until 30 show @Step14_Marshlet/pomsy => label=normalWithDrops\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

TEST(BackyardTiming, TheSplashLaughLastsFiftyFramesAndStopsItsSound) {
    // The laugh holds through frame 49 and ends on the 50th, and the next wish is set on that same
    // frame. Its bubble follows four frames later, the same gap as for Dad's first wish.
    Played p = playTo("# 11.",
                      "sounds\n"
                      "tick 49\nexpect show @Step14_Marshlet/pomsy => label=laugh\n"
                      "tick 1\nexpect show @Step14_Marshlet/pomsy => label=normal\n"
                      "expect state => H=clickMummaDuck\n"
                      "sounds\n"
                      "tick 3\nexpect show bubbleH => frame=1\n"
                      "tick 1\nexpect show bubbleH => frame=2\n"
                      "expect show bubbleH/hint => label=clickMummaDuck\n");
    ASSERT_EQ(p.status, 0) << p.out;
    // The script ends with checks on the bubble, so the last answer is not the sounds one.
    // Searching backwards for a line that begins with "sounds" finds it. The script must keep a
    // sounds command, because substr throws when the search finds nothing.
    const std::string laughEnd = p.out.substr(p.out.rfind("\nsounds"));
    EXPECT_NE(laughEnd.find("stop:LaughSound_Level9"), std::string::npos) << laughEnd;
}

TEST(BackyardLeg, TheFifthMoveOverTheLegPutsTheBandageOnAndStopsTheArrow) {
    // The moves over legHit are numbered by hand here: one before the arrow's sound is checked,
    // three more with moves elsewhere in between, and the arrow still shows after the fourth. The
    // fifth hides it and sets the next wish. The sparkle and the arrow's stop are read one frame
    // later, in a single answer.
    Played p = playTo("move legHit",
                      "expect sounds => play:arrowShow_Level9\n"
                      // Moves elsewhere neither count nor start the count again.
                      "move legHit\nmove 700 60\nmove legHit\nmove 60 400\nmove legHit\nmove 700 60\n"
                      "move legHit\nmove 10 470\n"
                      "expect show arrowAnim => visible=1\n"
                      "move legHit\n"
                      "expect show arrowAnim => visible=0\n"
                      "expect state => H=bandageRemoved\n"
                      "tick 1\n"
                      "expect sounds => play:Sparkle_Level9 stop:arrowShow_Level9\n"
                      "until 10 show pomsy1 => label=woundCured\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

TEST(BackyardHandOver, TheLessonIsAskedForTenFramesAfterTheDucklingIsInTheWaterAndNothingIsPressedMeanwhile) {
    // The marker spans two lines to pick out the drop that is followed by a look at duck20. The
    // ticks come to 5 + 4 = 9 with the scene still up, and the 10th takes it down. The presses on
    // settings and home fall inside that wait and must change nothing: the button stays on frame 1
    // and the module stays Level9.
    Played p = playTo("tapin hitDuck10place\nexpect show duck20",
                      "sounds\n"
                      "tapin hitDuck10place\n"
                      "tick 5\n"
                      "tap BtnSetting\n"
                      "expect show @Step14_Marshlet/BtnSetting => frame=1\n"
                      "tap BtnHome\n"
                      "tick 4\n"
                      "expect state => module=Level9 game=game\n"
                      "expect show @Step14_Marshlet => visible=1\n"
                      "tick 1\n"
                      "absent @Step14_Marshlet\n"
                      "sounds\n");
    ASSERT_EQ(p.status, 0) << p.out;
    // The effects still held stop with the scene (the float panel's sparkle sound among them).
    EXPECT_NE(sounds(p.out).find("stop:StarAppear_Level9"), std::string::npos) << sounds(p.out);
}

TEST(BackyardTiming, APauseHoldsTheWaitBeforeDadsSurprise) {
    // Only frames of the running game count towards the wait: 5 before the pause and 4 + 1 after
    // Play make 10. The 100 ticks in the background would have used it up many times over if they
    // counted.
    Played p = playTo("tapin hitOnFloorPlace",
                      "tapin hitOnFloorPlace\n"
                      "tick 5\n"
                      "background\n"
                      "tick 100\n"
                      "expect show @Step14_Marshlet/dad => label=normal\n"
                      "foreground\n"
                      "tap btnPlay\n"
                      "expect state => game=game\n"
                      "tick 4\nexpect show @Step14_Marshlet/dad => label=normal\n"
                      "tick 1\nexpect show @Step14_Marshlet/dad => label=giftFrU\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

int count(const std::string& answer, const std::string& word) {
    int n = 0;
    // Moves on by one character after a hit, so overlapping hits would count twice: "aa" is found
    // two times in "aaa". The sound names looked for here cannot overlap themselves.
    for (auto at = answer.find(word); at != std::string::npos; at = answer.find(word, at + 1)) ++n;
    return n;
}

TEST(BackyardTiming, TheSmallDucklingSqueaksEveryThirtyFramesUntilTheFirstMuddyDuckIsPicked) {
    // At one squeak in 30 frames, 90 frames give exactly three. After the duck is picked the same
    // stretch must give none.
    Played p = playTo("tapin hitDuck5place",
                      "sounds\ntick 90\nsounds\n"
                      "tapin hitDuck5place\nsounds\ntick 90\nsounds\n");
    ASSERT_EQ(p.status, 0) << p.out;
    std::vector<std::string> answers;
    std::istringstream lines(p.out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("sounds", 0) == 0) answers.push_back(line);
    ASSERT_GE(answers.size(), 4u);
    // Counted from the end, since the script played beforehand may have sounds answers of its own.
    // The last four are: the clearing one, the 90 frames before the pick, the pick itself, and the
    // 90 frames after it. So n - 3 and n - 1 are the two stretches to compare.
    const std::size_t n = answers.size();
    EXPECT_EQ(count(answers[n - 3], "play:SmallDuckSqueak_Level9"), 3) << answers[n - 3];
    EXPECT_EQ(count(answers[n - 1], "play:SmallDuckSqueak_Level9"), 0) << answers[n - 1];
}

TEST(BackyardTaps, DadWithTheShowerWaitsForTheHandAndNeverShowsABubble) {
    // A press on Dad before the hand shows is ignored: DDad stays parked at x=-300. The hand comes
    // on the 10th frame (9 + 1), with the bubble still on frame 1. He keeps his pose for 200 more
    // frames, unlike the figures whose mood steps after about 50, and then the same press takes
    // him.
    Played p = playTo("until =5 show dad1 => label=ExpNormalShwr",
                      "until 10 show dad1 => label=ExpNormalShwr\n"
                      "expect state => D=wantPondFrShwr\n"
                      "tapin hitDad1Place\n"
                      "expect show DDad => x=-300\n"
                      "tick 9\nexpect show hand1 => label=blank\n"
                      "tick 1\nexpect show hand1 => label=dad1Lbl\n"
                      "expect show bubbleD => frame=1\n"
                      "tick 200\nexpect show dad1 => label=ExpNormalShwr\n"
                      "tapin hitDad1Place\n"
                      "expect show DDad => frame=2\n"
                      "expect show hand1 => label=dad2Lbl\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

// --- the flag and float panels -------------------------------------------------------------

TEST(BackyardPanels, TheChosenFlagIsStoredOnlyWhenThePanelHasClosedWithASparkle) {
    // The picture takes the new flag at the press, but the stored choice still reads flag1 until
    // the next frame, when the panel reaches frame 4. Anything that reads the stored flag in
    // between still gets the old one.
    Played p = playTo("tap flag3",
                      "sounds\n"
                      "tap flag3\n"
                      "expect show flagMc => label=flag3\n"
                      "expect state => game=game flag=flag1\n"
                      "tick 1\n"
                      "expect show duckFOptions => frame=4\n"
                      "expect state => flag=flag3\n"
                      "expect show choiceSparkle => x=379 y=451 playing=1\n"
                      "expect sounds => play:StarAppear_Level9\n"
                      // Chosen once: the flag is now carried, the panel never opens again.
                      "until 10 show bubbleH => label=canAct\n"
                      "tap flagMc\n"
                      "expect show duckFOptions => frame=4\n"
                      "expect show DflagMc => label=flag3\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

TEST(BackyardPanels, BackClosesAPanelWithoutAChoiceAndAPauseKeepsItOpen) {
    // Closing without a choice must leave everything as it was before the panel opened: the stored
    // flag is flag1 and the wish is still wantFlag. The bubble is back on the fifth frame after
    // the close (4 + 1), and once it can be acted on, a press on the picture opens the panel again
    // instead of carrying the flag.
    Played p = playTo("tap flag3",
                      // A pause while the panel is open: on Play it is a popup again.
                      "background\nforeground\nexpect state => game=pause\n"
                      "tap btnPlay\nexpect state => game=popup\n"
                      "back\n"
                      "expect show duckFOptions => label=goBack\n"
                      "tick 1\n"
                      "expect show duckFOptions => frame=1\n"
                      "expect state => game=game flag=flag1 H=wantFlag\n"
                      "absent choiceSparkle\n"
                      // The wish returns five frames later and the picture opens the panel again.
                      "tick 4\nexpect show bubbleH => frame=1\n"
                      "tick 1\nexpect show bubbleH => frame=2\n"
                      "until 2 show bubbleH => label=canAct\n"
                      "tap flagMc\n"
                      "expect show duckFOptions => label=selectFlag\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

TEST(BackyardPanels, AFlagTakenBeforeTheBubbleIsBackIsCarriedInTheColourHeldSoFar) {
    // The panel's close button closes it as the back key does.
    Played p = playTo("tap flag3",
                      "sounds\ntap panelClose\nexpect sounds => play:SelectionSound_Level9\n"
                      "expect show duckFOptions => label=goBack\ntick 1\n"
                      "tap flagMc\n"
                      "expect show DflagMc => label=flag1\n"
                      "expect show duckFOptions => frame=1\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

TEST(BackyardPanels, AFlagDroppedAwayFromItsPlaceFliesBackAndUpsetsPomsy) {
    // The flight back takes 12 frames. A press on the flag's place halfway, at 6, leaves
    // flagMcAnim on frame 8, and so does a press there after the landing, because nothing is on
    // the finger. The flag has to be picked up again before a drop on its place sets the animation
    // going.
    Played p = playTo("tapin hitFlagPlace",
                      "sounds\n"
                      "tapat 300 420\n"
                      "expect show pomsy1 => label=ExpTenseDuck\n"
                      "expect sounds => play:DropSound_Level9 play:TensedSound_Level9\n"
                      // Until it lands no press is taken, not even on the flag's place.
                      "tick 6\n"
                      "tapin hitFlagPlace\n"
                      "expect show flagMcAnim => frame=8\n"
                      "tick 6\n"
                      "expect show flagMc => visible=1\n"
                      "expect show DflagMc => x=-300\n"
                      "expect show hand1 => label=blank\n"
                      "tapin hitFlagPlace\n"
                      "expect show flagMcAnim => frame=8\n"
                      "tap flagMc\n"
                      "expect show hand1 => label=flagLbl\n"
                      "tapin hitFlagPlace\n"
                      "expect show flagMcAnim => playing=1\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

TEST(BackyardPanels, AFloatDroppedAwayFromPomsyFliesBackToItsPlace) {
    // After the 12 frames back the float must still be float5 and free to take, so the second half
    // carries it to Pomsy and repeats the drop the script would have made.
    Played p = playTo("tapin pomsy1\nexpect show pomsy1 => label=pomsyWearFloat",
                      "tapat 300 420\n"
                      "expect show pomsy1 => label=ExpTenseDuck\n"
                      "tick 12\n"
                      "expect show floatMc => visible=1 label=float5\n"
                      "expect show DfloatMc => x=-300\n"
                      "tap floatMc\n"
                      "tapin pomsy1\n"
                      "expect show pomsy1 => label=pomsyWearFloat\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

TEST(BackyardDrops, AMissedDropOfAFigureOrADuckStaysOnTheFingerWithoutAReaction) {
    struct Case {
        const char* name;
        // Used twice: as the marker where the script halts, with the figure already on the finger,
        // and later as the command that completes the drop.
        const char* drop;  // the script line of the drop
        // The clip that follows the finger while something is carried; it is parked at x=-300
        // otherwise.
        const char* proxy;
    };
    const Case cases[] = {
        {"the duck house", "tapin hitOnFloorPlace", "DDuckHome"},
        {"Dad", "tapin hitDad2Place", "DDad"},
        {"Pomsy", "tapin hitPomsy1Place", "DPomsy"},
    };
    for (const Case& c : cases) {
        // The miss is at (760, 120). After 20 frames, longer than the 12 a flag or float needs to
        // fly back, the proxy must still be at x=760. The proper drop then sends it to -300, which
        // shows that the miss left the carry intact.
        Played p = playTo(c.drop, std::string("sounds\ntapat 760 120\ntick 20\nsounds\nexpect show ") + c.proxy +
                                      " => x=760\n" + c.drop + "\nexpect show " + c.proxy + " => x=-300\n");
        ASSERT_EQ(p.status, 0) << c.name << "\n" << p.out;
        const std::string after = p.out.substr(p.out.rfind("\nsounds"));
        // Cuts the text down to the one sounds line, so later answers cannot match. The search for
        // its end starts at 1 because position 0 is the newline that the backward search matched.
        EXPECT_EQ(after.substr(0, after.find('\n', 1)).find("play:"), std::string::npos) << c.name << ": " << after;
    }
}

// --- earlier choices -------------------------------------------------------------------------

TEST(BackyardColours, TheYardShowsTheChoicesOfLevelsFiveSixAndEight) {
    // The values all differ from one another and from the col1 and wood1 of a fresh game, so a
    // choice that is lost or shown on the wrong clip fails. The plate colour is checked on both
    // plates.
    EarlierChoices chosen;
    chosen.home = "col4";
    chosen.table = "col6";
    chosen.plate = "col3";
    chosen.slider = "col2";
    chosen.wood = "wood5";
    chosen.food = "food2";
    Played p = playTo("tapin hitOnFloorPlace",
                      "tapin hitOnFloorPlace\n"
                      "expect show homeMc => label=col4\n"
                      "expect show table => label=col6\n"
                      "expect show plate1 => label=col3\n"
                      "expect show plate2 => label=col3\n"
                      "expect show slider => label=col2\n"
                      "expect show plyWood => label=wood5\n"
                      "expect show foodMc => label=food2\n",
                      chosen);
    EXPECT_EQ(p.status, 0) << p.out;
    // With no earlier choices the yard falls back to the first colour and the first wood. The
    // marker lies before the scene is up, hence the short wait for homeMc.
    Played fresh = playTo("# The backyard", "until 5 show homeMc => label=col1\nexpect show plyWood => label=wood1\n");
    EXPECT_EQ(fresh.status, 0) << fresh.out;
}

}  // namespace
