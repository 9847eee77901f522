// The bathroom's story on a bare runtime with its real art: the rules that
// decide whether the chain moves on (the first bubble, the overlap drops,
// the basket flag, the soap panel and its wrong drop, the bubble timer and
// the bubbles a tap can burst, the hand-shower rub, impatience and pause).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activities/level3_run.hpp"

using namespace activitytest;
using activities::level3::Step3_Marshlet;

namespace {

// The step counts its own ticks from the start: the tenth sets the demand and places the bubble,
// and five more bring the bubble to "canAct", so 9 + 1 + 3 + 2 = 15. Picks and the hand's pointing
// frame are checked only on that last tick.
TEST(BathroomStory, NothingAnswersUntilTheFirstBubbleStopsFifteenFramesAfterStart) {
    BathroomRun run;
    run.tick(9);
    EXPECT_EQ(run.step->H.demand(), "");
    run.tick();
    EXPECT_EQ(run.step->H.demand(), "h_basket");
    EXPECT_EQ(run.part("bubbleH").x, 460);
    EXPECT_EQ(run.part("bubbleH").y, 95);
    run.tick(3);
    // Still before the live frame: the settings button stays shut.
    run.tap("BtnSetting");
    EXPECT_EQ(run.frame("BtnSetting"), 1);
    run.tick(2);
    EXPECT_TRUE(run.live());
    EXPECT_EQ(run.frame("hand"), 23);
    EXPECT_TRUE(run.step->picksAllowed());
}

// Only the front of the pose label changes with each stage; the "basket" ending stays, so she
// keeps holding what she held. The stages run normal, tense, sobbing and then back to tense, never
// back to normal by waiting alone.
TEST(BathroomStory, PomsyGrowsImpatientOnTheFiftyFirstLiveFrameAlongHerPoseFamily) {
    BathroomRun run;
    ASSERT_TRUE(run.waitLive());
    // Empties the sound log, so that the check for TensedSound below can only be met by the change
    // of pose.
    run.sounds();
    // The live frame itself counts as the first.
    run.tick(49);
    // The live frame plus 49 ticks makes 50 counted frames, the last on which she is still
    // patient. The next tick is the 51st, and each later stage takes 50 more.
    EXPECT_EQ(run.label("pomsy1"), "ExpNormalbasket");
    run.tick();
    EXPECT_EQ(run.label("pomsy1"), "ExpTensebasket");
    EXPECT_TRUE(BathroomRun::has(run.sounds(), "play:TensedSound"));
    run.tick(50);
    EXPECT_EQ(run.label("pomsy1"), "ExpSobbingbasket");
    run.tick(50);
    EXPECT_EQ(run.label("pomsy1"), "ExpTensebasket") << "from sobbing she swings back to tense";
}

// The demand normally comes on the tenth tick. Five ticks before the pause and five after it add
// up to exactly ten, so even one of the hundred paused ticks being counted would bring the demand
// early.
TEST(BathroomStory, WhilePausedNoCounterMoves) {
    BathroomRun run;
    run.tick(5);
    run.board.Paused = true;
    run.tick(100);
    EXPECT_EQ(run.step->H.demand(), "");
    run.board.Paused = false;
    run.tick(5);
    EXPECT_EQ(run.step->H.demand(), "h_basket");
}

// The drop is judged by the overlap of the carried copy with the water, not by the finger's point.
// Both taps are at the water's middle height and differ only in how far left of it they fall: 200
// pixels is too far for the copy to reach, 20 is near enough although the finger is still outside.
TEST(BathroomStory, TheDucksLandWhenTheirCopyTouchesTheWaterNotOnlyUnderTheFinger) {
    BathroomRun run;
    ASSERT_TRUE(run.waitLive());
    ASSERT_TRUE(run.tap("hitpickbasket"));
    EXPECT_TRUE(run.board.removeDuck);
    EXPECT_EQ(run.frame("pomsy1/baby/basket"), 2);
    platform::Rect water = run.step->findPath("hitDropAllDucks")->stageBounds();
    // Far away: the ducks stay on the finger, silently.
    run.sounds();
    run.tapAt(water.x - 200, water.y + water.height / 2);
    EXPECT_TRUE(run.step->carrying("DallDuck"));
    EXPECT_TRUE(run.sounds().empty());
    // Just left of the water: the finger is outside, the copy overlaps.
    run.tapAt(water.x - 20, water.y + water.height / 2);
    EXPECT_FALSE(run.step->carried());
    EXPECT_EQ(run.label("pomsy1"), "shocked");
    EXPECT_EQ(run.label("BDuck3"), "flatter");
}

// The basket's frame follows board.removeDuck: true gives frame 2, false gives frame 1. The flag
// is set by hand and no duck is lifted, so the flag alone decides. It must be set before the
// change of pose, as the frame is checked right after the new pose is entered.
TEST(BathroomStory, ANewBasketInPomsysHandsShowsEmptyOnceTheDucksAreOut) {
    BathroomRun run;
    run.board.removeDuck = true;
    // A pose change made from outside goes through runHandler and then safePoint, the same pair
    // that inStep uses, so that the basket has settled before its frame is read.
    run.rt.runHandler([&] { run.part("pomsy1").gotoAndStop("ExpTensebasket"); });
    run.rt.safePoint();
    EXPECT_EQ(run.frame("pomsy1/baby/basket"), 2);
    run.board.removeDuck = false;
    run.rt.runHandler([&] { run.part("pomsy1").gotoAndStop("ExpNormalbasket"); });
    run.rt.safePoint();
    EXPECT_EQ(run.frame("pomsy1/baby/basket"), 1);
}

// Dropping Pomsy on the door changes the demand to "getCream" at once, while her walk still plays.
// The door becomes useful again only with the later demand "clickDoor", which is what the last tap
// waits for.
TEST(BathroomStory, TheDoorAnswersOnlyOncePomsyHasWalkedOut) {
    BathroomRun run;
    run.ducksIntoTheWater();
    ASSERT_TRUE(run.waitLive());
    ASSERT_TRUE(run.tap("hitpickbasket2"));
    run.tapIn("hitKeepBasket");
    ASSERT_TRUE(run.waitLive());
    ASSERT_TRUE(run.tap("BDuck3"));
    run.tapIn("hitKeepBasket");
    ASSERT_TRUE(run.waitLive());
    ASSERT_TRUE(run.tap("pomsy1"));
    run.tapIn("hitDoor");
    EXPECT_EQ(run.step->H.demand(), "getCream");
    run.tick(3);
    run.tapIn("hitDoor");
    EXPECT_EQ(run.label("pomsy2"), "goOut") << "a tap while she walks out does nothing";
    ASSERT_TRUE(run.tickUntil([&] { return run.step->H.is("clickDoor"); }, 30));
    EXPECT_EQ(run.frame("hand"), 3);
    run.tapIn("hitDoor");
    EXPECT_EQ(run.label("pomsy2"), "comeIn");
}

// Closing the panel without a choice must leave the story where it was: same demand, live bubble,
// and GameState back from "popup" to "game". Otherwise the bottle could not open the panel a
// second time and the child would be stuck.
TEST(BathroomStory, BackOnTheOpenSoapPanelAsksForTheSoapAgainAndTheBottleReopensIt) {
    BathroomRun run;
    run.openSoapPanel();
    run.tick();
    EXPECT_EQ(run.board.GameState, "popup");
    // Calls the popup's closing directly, in place of the back key. The panel then needs some
    // ticks to return to frame 1, hence the wait before the state is checked.
    run.rt.runHandler([&] { run.step->removePopup(); });
    ASSERT_TRUE(run.tickUntil([&] { return run.frame("soapOptions") == 1; }, 10));
    EXPECT_EQ(run.board.GameState, "game");
    EXPECT_EQ(run.step->H.demand(), "soapBottle");
    EXPECT_TRUE(run.live());
    ASSERT_TRUE(run.tap("soapBottleAnim/soapBottle"));
    EXPECT_EQ(run.label("soapOptions"), "stop");
}

// No tick passes between the two taps, so the panel has had no time to close. The second tap's
// result is left unchecked, because what matters is that soapLabel keeps the first colour.
TEST(BathroomStory, OnlyTheFirstOfTwoQuickSoapTapsCounts) {
    BathroomRun run;
    run.openSoapPanel();
    ASSERT_TRUE(run.tap("soapOptions/soapPanel/blue"));
    run.tap("soapOptions/soapPanel/red");
    EXPECT_EQ(run.step->soapLabel, "blue");
}

// A miss costs Pomsy one stage of patience but loses no progress: the chosen colour and the demand
// both stay "magenta", so the bottle can be picked up again. While the copy is on the finger or
// flying, the bottle itself is hidden.
TEST(BathroomStory, AMissedSoapDropFliesBackAndUpsetsPomsyOneStep) {
    BathroomRun run;
    run.chooseMagentaAndWaitForTheBottle();
    const double homeX = run.part("soapBottle").x;
    ASSERT_TRUE(run.tap("soapBottle"));
    EXPECT_FALSE(run.part("soapBottle").visible);
    run.sounds();
    run.tapAt(150, 150);
    auto heard = run.sounds();
    EXPECT_TRUE(BathroomRun::has(heard, "play:DropSound_Level3"));
    EXPECT_TRUE(BathroomRun::has(heard, "play:TensedSound"));
    EXPECT_EQ(run.label("pomsy1"), "tense");
    EXPECT_EQ(run.frame("hand"), 1);
    run.tick(13);  // 0.4 seconds at 30 frames a second, and the landing
    EXPECT_FALSE(run.step->carried());
    EXPECT_TRUE(run.part("soapBottle").visible);
    // After the flight the copy is parked at x = -300, while the bottle shows again at its own
    // place. The next line makes sure the two places differ, so that this check means something.
    EXPECT_EQ(run.part("Dsoap").x, -300);
    EXPECT_NE(homeX, -300);
    EXPECT_EQ(run.step->soapLabel, "magenta");
    EXPECT_TRUE(run.step->H.is("magenta"));
}

// One foam layer from each of the two tub clips is sampled. Exactly one filter is expected on
// each, and only its kind is checked, not its colour values.
TEST(BathroomStory, TheFoamTakesTheSoapsTint) {
    BathroomRun run;
    run.soapIntoTheTub();
    ASSERT_TRUE(run.tickUntil([&] { return run.label("pomsy1") == "laughWithDucks"; }, 30));
    for (const char* layer : {"tub/tubWater/tubColoredWater/foam1", "tub1/tubColoredWater/foam3"}) {
        auto& f = run.part(layer).filters;
        ASSERT_EQ(f.size(), 1u) << layer;
        EXPECT_TRUE(std::holds_alternative<platform::ColorMatrixFilter>(f[0])) << layer;
    }
}

// The ticks add up to the timer's marks: 14 + 1 = 15 for magenta1, then 20 for green, 25 for aqua,
// and 30 for the end of the game, when burstFlag falls. Each mark is checked from both sides by
// looking at the next bubble, which must still be whole.
TEST(BathroomStory, UntappedBubblesBurstByThemselvesAtFifteenTwentyAndTwentyFive) {
    BathroomRun run;
    run.waitForTheBubbles();
    ASSERT_EQ(run.frame("bubble"), 1);
    auto whole = [&](const char* b) { return run.label(std::string("bubble/") + b + "/bubbleIn") == "start"; };
    run.tick(14);
    EXPECT_TRUE(whole("magenta1"));
    run.tick();
    EXPECT_FALSE(whole("magenta1"));
    EXPECT_TRUE(whole("green"));
    run.tick(5);
    EXPECT_FALSE(whole("green"));
    EXPECT_TRUE(whole("aqua"));
    run.tick(5);
    EXPECT_FALSE(whole("aqua"));
    run.tick(5);
    EXPECT_FALSE(run.step->burstFlag);
    EXPECT_EQ(run.label("ADuck3"), "happyQuack3");
    // None released its coin.
    for (const char* holder : {"Dgreen", "Dmagenta", "Daqua"}) EXPECT_EQ(run.frame(std::string("bubble/") + holder), 1);
}

// The timer's end and the mother's pop fall on one frame: her cheer comes
// first, so Pomsy laughs, and her laugh stops when she returns to "normal".
TEST(BathroomStory, TheBubbleGameEndsWithPomsysCheerBeforeTheQuackAndHerLaughStopsAfter) {
    BathroomRun run;
    run.waitForTheBubbles();
    // One tick short of the timer's end at 30, so that everything checked after the next tick
    // happened on that single frame.
    run.tick(29);
    EXPECT_EQ(run.label("MDuck3"), "burstBubble");
    run.sounds();
    run.tick();
    EXPECT_EQ(run.label("pomsy1"), "laugh100");
    EXPECT_EQ(run.label("MDuck3"), "happyQuack");
    EXPECT_EQ(run.label("ADuck3"), "happyQuack3");
    EXPECT_TRUE(BathroomRun::has(run.sounds(), "play:LaughSound"));
    ASSERT_TRUE(run.tickUntil([&] { return run.step->H.is("handshower"); }, 60));
    EXPECT_EQ(run.label("pomsy1"), "normal");
    EXPECT_TRUE(BathroomRun::has(run.sounds(), "stop:LaughSound"));
}

// A tap that returns true has reached something, but need not have changed anything: the red
// bubble takes the tap and stays at "start". Only a bubble with a tap case bursts and starts its
// coin.
TEST(BathroomStory, ATappedBubbleReleasesItsCoinOnceAndTheTimerPassesItBy) {
    BathroomRun run;
    run.waitForTheBubbles();
    // The red bubble has no tap case: the mother pops it herself.
    ASSERT_TRUE(run.tap("bubble/red"));
    EXPECT_EQ(run.label("bubble/red/bubbleIn"), "start");
    ASSERT_TRUE(run.tap("bubble/magenta1"));
    EXPECT_EQ(run.frame("bubble/Dmagenta"), 2);
    EXPECT_EQ(run.frame("bubble/Dmagenta/duck"), 2);
    // Burst, it offers nothing more to tap: one coin per bubble at most.
    EXPECT_FALSE(run.tap("bubble/magenta1"));
    // Fifteen ticks bring the timer to magenta1's own mark, the moment when it would burst an
    // untapped bubble.
    run.tick(15);
    EXPECT_EQ(run.step->burstCnt, 15);
    EXPECT_TRUE(run.part("bubble/Dmagenta").visible) << "the timer passes a burst bubble by";
    EXPECT_EQ(run.frame("bubble/Dmagenta/duck"), 10) << "its coin has landed once";
}

// The count goes up per pointer move over the area, not per tick, so no ticks are needed while
// rubbing. Nine moves leave the mud on and the tenth washes it off. Each move goes to a new point,
// as a repeated one might not count.
TEST(BathroomStory, TheTenthRubOverTheMuddyDucksWashesTheMudOff) {
    BathroomRun run;
    run.waitForTheBubbles();
    // The demand is set before its bubble is live, so both are awaited before the shower is picked
    // up.
    ASSERT_TRUE(run.tickUntil([&] { return run.step->H.is("handshower") && run.live(); }, 200));
    ASSERT_TRUE(run.tap("handshower"));
    platform::Rect area = run.step->findPath("hitshowerduck")->stageBounds();
    // Moves beside the ducks count for nothing.
    for (int i = 0; i < 12; ++i) run.moveTo(area.x - 30, area.y + i);
    EXPECT_EQ(run.step->showerCount, 0);
    for (int i = 0; i < 9; ++i) run.moveTo(area.x + 10 + i, area.y + 10);
    EXPECT_EQ(run.label("MDuck3"), "mudInWater");
    run.moveTo(area.x + 30, area.y + 10);
    EXPECT_EQ(run.label("MDuck3"), "mudDuck");
    EXPECT_TRUE(run.step->carrying("Dhandshower")) << "the shower stays in hand until the mud has swum off";
    ASSERT_TRUE(run.tickUntil([&] { return run.step->H.is("h_dunk"); }, 40));
    EXPECT_FALSE(run.step->carried());
    EXPECT_EQ(run.frame("handshower"), 1);
}

// The pause lasts 40 ticks whatever the pose, and then the pose decides what follows. The first
// run ends in the opening pose and only clears the pause; the second ends in "endLaugh" and
// finishes the level, with nothing at tick 39 and one level-up at tick 40.
TEST(BathroomStory, TheHappyPauseHandsOnOnlyWithPomsyAtHerLastLaughOnItsFortiethFrame) {
    BathroomRun run;
    ASSERT_TRUE(run.waitLive());
    // A pause that ends on no pose of its table does nothing more.
    run.step->beginHappyPause();
    run.tick(40);
    EXPECT_FALSE(run.step->inHappyPause());
    EXPECT_EQ(run.level->levelUps, 0);
    run.rt.runHandler([&] { run.part("pomsy1").gotoAndStop("endLaugh"); });
    run.rt.safePoint();
    run.step->beginHappyPause();
    run.sounds();
    run.tick(39);
    EXPECT_EQ(run.level->levelUps, 0);
    run.tick();
    EXPECT_EQ(run.level->levelUps, 1);
    EXPECT_TRUE(run.level->levelUpSawIsLevelUp);
    EXPECT_TRUE(BathroomRun::has(run.sounds(), "play:LevelUpSound_Level3"));
}

}  // namespace
