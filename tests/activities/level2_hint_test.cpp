// Pomsy's hint bubble in the duck bath: when it shows, when taps answer it,
// what takes it down, and her impatience while it is live.

#include <gtest/gtest.h>

#include "activities/support/duck_bath_run.hpp"

using namespace duckbath;

namespace {

// Ticks until the story asks for its first hint (the tap's), not yet shown.
void untilAsked(DuckBath& d) {
    // A failed ASSERT in this void helper returns from the helper alone, so the test that called
    // it runs on; the failure is still recorded. The limit of 300 ticks ends the wait if the story
    // never asks.
    ASSERT_TRUE(d.until([&] { return d.step()->hintBubble; }, 300));
    ASSERT_EQ(d.hint()->currentFrame(), 1);
}

// The count starts from the tick on which the hint was asked for: two ticks later it is still
// dead, and the third makes it live. The picture is set from the start, so the picture alone does
// not tell that taps will be answered.
TEST(DuckBathHint, ShowsLiveOnTheThirdCountedFrameWhereItWasPlaced) {
    DuckBath d;
    untilAsked(d);
    EXPECT_EQ(d.hintPicture(), "h_tap") << "the picture is chosen when the hint is asked for";
    d.tick(2);
    EXPECT_FALSE(d.hintLive("h_tap"));
    d.tick();
    EXPECT_TRUE(d.hintLive("h_tap"));
    EXPECT_TRUE(d.hint()->visible);
    EXPECT_TRUE(d.step()->pomsyHintCalled);
    EXPECT_EQ(d.hint()->x, 88);
    EXPECT_EQ(d.hint()->y, 178);
    EXPECT_EQ(d.level()->container()->childAt(d.level()->container()->numChildren() - 1), d.hint())
        << "a hint shows on top of the scene";
}

// Three counted frames are needed, and the pause splits them: one before it and two after Play.
// The 20 ticks in between add nothing, otherwise the hint would be live long before Play.
TEST(DuckBathHint, APauseDelaysItByTheFramesLost) {
    DuckBath d;
    untilAsked(d);
    d.tick();
    d.background();
    d.tick(20);
    EXPECT_FALSE(d.hintLive("h_tap")) << "the delay stands still under the pause screen";
    ASSERT_TRUE(d.tap("btnPlay"));
    d.tick();
    EXPECT_FALSE(d.hintLive("h_tap"));
    d.tick();
    EXPECT_TRUE(d.hintLive("h_tap"));
}

// A true result from tap says only that the tap was delivered; it is true here for ignored taps as
// well. What the scene shows afterwards tells whether the story answered.
TEST(DuckBathHint, ATapAnswersItOnlyWhileItIsLiveAndTakesItOffTheScene) {
    DuckBath d;
    untilAsked(d);
    ASSERT_TRUE(d.tap("hittap"));
    EXPECT_EQ(d.frame("bathTub/tap"), 1) << "too early: the hint is not live yet";
    EXPECT_NE(d.label("duck1"), "flyOnTub");

    ASSERT_TRUE(d.untilHint("h_tap", 5));
    // Reading the sounds also empties the list, so the check after the next tap hears that tap's
    // own sounds.
    d.sounds();
    ASSERT_TRUE(d.tap("hittap"));
    EXPECT_EQ(d.frame("bathTub/tap"), 2);
    EXPECT_EQ(d.label("duck1"), "flyOnTub");
    EXPECT_EQ(d.label("pomsy1"), "lookatduck");
    EXPECT_EQ(d.frame("pomsy1/pomsyIn/basket/ADuck2"), 2) << "the duckling has left the basket";
    EXPECT_TRUE(has(d.sounds(), "play:HandShowerNew_Level2"));
    EXPECT_EQ(d.find("@Step2_Marshlet/hint"), nullptr) << "between two hints it is off the scene";
    EXPECT_FALSE(d.step()->pomsyHintCalled);
    EXPECT_EQ(d.frame("hand"), 1);

    // The same tap again does nothing.
    d.tick();
    ASSERT_TRUE(d.tap("hittap"));
    EXPECT_FALSE(has(d.sounds(), "play:HandShowerNew_Level2"));
}

// The tick that makes the hint live is frame 1, so 59 more reach frame 60 with no change and the
// next is frame 61. The later steps fall on frames 121 and 181.
TEST(DuckBathHint, PomsyStepsOnTheSixtyFirstLiveFrameAndThenEverySixty) {
    DuckBath d;
    toTheTap(d);  // the tick on which the hint goes live is counted
    ASSERT_EQ(d.label("pomsy1"), "Expnormalduck");
    d.sounds();
    d.tick(59);
    EXPECT_EQ(d.label("pomsy1"), "Expnormalduck");
    d.tick();
    EXPECT_EQ(d.label("pomsy1"), "ExpTenseduck");
    EXPECT_TRUE(has(d.sounds(), "play:TensedSound"));
    d.tick(60);
    EXPECT_EQ(d.label("pomsy1"), "ExpSobbingduck");
    EXPECT_TRUE(has(d.sounds(), "play:sobbingSound"));
    d.tick(60);
    EXPECT_EQ(d.label("pomsy1"), "ExpTenseduck") << "then back and forth between tense and sobbing";
    d.tick();
    EXPECT_TRUE(has(d.sounds(), "stop:sobbingSound")) << "the sob stops once she no longer sobs";
}

// The count is kept when a hint is answered, and the soap scene between the two hints adds nothing
// to it. Frame 45 is the last of the first hint, frame 46 is the tick on which the shower's hint
// goes live, 14 ticks more make 60, and the next one is the 61st, where she steps.
TEST(DuckBathHint, HerCountCarriesOverToTheNextHint) {
    DuckBath d;
    toTheTap(d);
    d.tick(44);  // 45 frames counted
    ASSERT_TRUE(d.tap("hittap"));
    ASSERT_TRUE(d.untilLabel("bubbleP", "canAct", 40));
    ASSERT_TRUE(d.tap("hitTubDuck"));
    ASSERT_TRUE(d.untilHint("shower", 200));  // the 46th
    ASSERT_EQ(d.label("pomsy1"), "Expnormalduck");
    d.tick(14);
    EXPECT_EQ(d.label("pomsy1"), "Expnormalduck");
    d.tick();
    EXPECT_EQ(d.label("pomsy1"), "ExpTenseduck") << "the 16th frame of the second hint";
}

}  // namespace
