// The duck bath's story rules: the ducks' calls, the soap bubble and the
// duckling's impatience, the mud that the spray washes off, the laugh at the
// mother in the dustbin and the lid, carrying both ducks, and the hand-off
// to the level-complete screen.

#include <gtest/gtest.h>

#include "activities/support/duck_bath_run.hpp"
#include "level/level_up_screen.hpp"

using namespace duckbath;

namespace {

// Both ducks start in "jump", but only the duckling's calls move the story. After its second call
// its counter is back at 0, ready for another use, and the tap's hint is asked for in the same
// step.
TEST(DuckBathStory, OneDuckCallsTwiceAndMovesOnWhileTheOtherCallsAlong) {
    DuckBath d;
    ASSERT_TRUE(d.untilLabel("duck1", "jump", 200));
    ASSERT_EQ(d.label("MDuck1"), "jump");
    ASSERT_TRUE(d.untilLabel("duck1", "ExpNormalMud", 40)) << "two calls, then on to the bath";
    EXPECT_EQ(d.step()->loopCntD1, 0);
    EXPECT_TRUE(d.step()->hintBubble) << "the tap's hint is asked for";
    // The mother goes on calling from "ani1" until the story sends her on.
    EXPECT_EQ(d.label("MDuck1"), "jump");
    // 40 ticks are as long as the duckling was given for both of its calls, so a mother who
    // counted her calls in the same way would have moved on by now.
    d.tick(40);
    EXPECT_EQ(d.label("MDuck1"), "jump");
    EXPECT_TRUE(d.clip("MDuck1/pose")->isPlaying());
}

// The bubble has to reach "canAct" before a tap on the tub counts. The accepted tap clears the
// demand, sends the bubble back to frame 1 and switches off the tub's hit area, so a further tap
// has nothing to reach.
TEST(DuckBathStory, TheSoapCountsOnlyWhileTheBubbleAsksAndOnlyOnce) {
    DuckBath d;
    openTheTap(d);
    ASSERT_TRUE(d.tap("hitTubDuck"));
    EXPECT_NE(d.label("duck2"), "eatSoap") << "before the bubble is live the tap does nothing";
    ASSERT_TRUE(d.untilLabel("bubbleP", "canAct", 40));
    EXPECT_EQ(d.clip("bubbleP")->scaleX, -1) << "the bubble is mirrored over the tub";
    ASSERT_TRUE(d.tap("hitTubDuck"));
    EXPECT_EQ(d.label("duck2"), "eatSoap");
    EXPECT_EQ(d.label("MDuck1"), "eating");
    EXPECT_EQ(d.frame("bubbleP"), 1);
    EXPECT_EQ(d.step()->P.demand(), "");
    EXPECT_FALSE(d.find("hitTubDuck")->mouseEnabled);
    ASSERT_TRUE(d.until([&] { return d.frame("soap") == 2; }, 10)) << "the duckling eats the soap";
    ASSERT_TRUE(d.untilLabel("duck2", "spitSoap", 80)) << "two passes of the eating";
    // The counter of eating passes is cleared when the duckling goes on, so the next routine that
    // uses it starts from 0.
    EXPECT_EQ(d.step()->animCnt, 0);
}

// Frame 1 is the tick on which the bubble goes live. 59 ticks later it is frame 60, one more gives
// 61 and the quack; another 59 reach 120, and one more gives 121 and the quiet face again.
TEST(DuckBathStory, TheDucklingQuacksOnTheSixtyFirstLiveFrameAndBackOnTheHundredTwentyFirst) {
    DuckBath d;
    // With a long cry the sound is still running when the quack ends, so its stop can be heard as
    // an event of its own.
    d.hs->sound.setAssetLength("DuckCryDuckling_Level2", 60000);
    openTheTap(d);
    ASSERT_TRUE(d.untilLabel("bubbleP", "canAct", 40));
    ASSERT_EQ(d.label("duck2"), "ExpNormalMud");
    d.sounds();
    d.tick(59);  // the frame the bubble went live on is the first
    EXPECT_EQ(d.label("duck2"), "ExpNormalMud");
    d.tick();
    EXPECT_EQ(d.label("duck2"), "ExpQuackMud");
    EXPECT_TRUE(has(d.sounds(), "play:DuckCryDuckling_Level2"));
    d.tick(59);
    EXPECT_EQ(d.label("duck2"), "ExpQuackMud");
    d.tick();
    EXPECT_EQ(d.label("duck2"), "ExpNormalMud");
    EXPECT_FALSE(has(d.sounds(), "play:DuckCryDuckling_Level2")) << "no cry on the way back";
    // The cry stops one tick after the face has changed. The sounds were emptied just before, so
    // the stop belongs to this tick, frame 122.
    d.tick();
    EXPECT_TRUE(has(d.sounds(), "stop:DuckCryDuckling_Level2")) << "it cries only while it quacks";
}

// Frame 1 is the muddy skin and frame 2 the clean one. Head and wing are separate clips, and both
// must show the same frame.
bool skinsShow(DuckBath& d, const std::string& pose, int frame) {
    return d.frame(pose + "/head") == frame && d.frame(pose + "/wing") == frame;
}

// The board's showMud is one flag for the scene, and the mother's skins follow it when a pose is
// shown anew. The duckling must stay at frame 1 though the flag is already off, so it is checked
// after the spray as well.
TEST(DuckBathStory, TheSprayWashesTheMotherCleanAndTheDucklingStaysMuddy) {
    DuckBath d;
    EXPECT_TRUE(d.board().showMud);
    toTheShower(d);
    EXPECT_TRUE(skinsShow(d, "MDuck1/pose", 1)) << "before the spray the mother is muddy";
    ASSERT_TRUE(d.tap("handShower"));
    ASSERT_TRUE(d.untilLabel("MDuck1", "mudGayab", 60));
    EXPECT_FALSE(d.board().showMud);
    EXPECT_TRUE(skinsShow(d, "MDuck1/pose", 2)) << "shown afresh after the spray: clean";
    EXPECT_TRUE(skinsShow(d, "duck2/pose", 1)) << "the duckling keeps its mud";
    ASSERT_TRUE(d.untilLabel("MDuck2", "lookAtMirror", 60));
    EXPECT_TRUE(skinsShow(d, "MDuck2/pose", 2));
    EXPECT_TRUE(skinsShow(d, "mirror/MDuck2/pose", 2)) << "and so is her reflection";
    ASSERT_TRUE(d.untilHint("clickDustBin", 200));
    ASSERT_TRUE(d.tap("hitDustbin"));
    EXPECT_EQ(d.frame("dustbin/pose/MDuck2/head"), 2) << "her head out of the dustbin is clean";

    // Every play starts with her muddy again.
    d.act([&] { d.level()->startLevel(); });
    // The board outlives the play, so the flag turned off by the spray has to be set again when
    // the level starts; otherwise the mother would begin clean.
    EXPECT_TRUE(d.board().showMud);
}

// The mirror holds a second MDuck2 that plays the same labels as the real one. Only the real one
// may drive the story: when she falls, she goes blank and the dustbin shakes, while the copy just
// plays on.
TEST(DuckBathStory, TheReflectionPlaysOnWithoutMovingTheStory) {
    DuckBath d;
    toTheShower(d);
    ASSERT_TRUE(d.tap("handShower"));
    ASSERT_TRUE(d.untilLabel("mirror/MDuck2", "lookAtMirror", 120));
    ASSERT_TRUE(d.untilLabel("MDuck2", "duckFallDown", 60));
    EXPECT_EQ(d.label("mirror/MDuck2"), "duckFallDown");
    ASSERT_TRUE(d.untilLabel("dustbin", "shakeDustbin", 20));
    EXPECT_EQ(d.label("MDuck2"), "blank");
    // The reflection's fall neither stops nor drops her into the dustbin again.
    d.sounds();
    d.tick(30);
    EXPECT_TRUE(d.clip("mirror/MDuck2/pose")->isPlaying());
    EXPECT_FALSE(has(d.sounds(), "play:FallInDustbin"));
    // A fall reported by the reflection as well would start the wait at the dustbin a second time;
    // the counter at 0 and the missing fall sound show that it did not.
    EXPECT_EQ(d.step()->duckWaitCnt, 0);
}

// The lid has its own demand, "clickDustBinDuckCap", which is set only when the laugh has run out.
// Until then a tap on the mother is delivered but leaves the dustbin at "duckNormalCap".
TEST(DuckBathStory, TheLidComesOffAtTheFirstTapAfterTheLaughAndNotDuringIt) {
    DuckBath d;
    toTheDustbin(d);
    ASSERT_TRUE(d.tap("hitDustbin"));
    ASSERT_TRUE(d.untilLabel("duck2", "laughLeft", 60));
    EXPECT_EQ(d.label("pomsy1"), "momlaugh");
    ASSERT_TRUE(d.tap("hitMummaDuck"));
    EXPECT_EQ(d.label("dustbin"), "duckNormalCap") << "a tap during the laugh does nothing";

    d.sounds();
    ASSERT_TRUE(d.until([&] { return d.step()->P.is("clickDustBinDuckCap"); }, 60));
    EXPECT_EQ(d.step()->animCnt, 0);
    EXPECT_EQ(d.label("duck2"), "ExpNormalMud");
    EXPECT_EQ(d.label("pomsy1"), "lookmomduck");
    EXPECT_EQ(d.frame("hand"), 5);
    EXPECT_TRUE(has(d.sounds(), "stop:LaughSound"));

    ASSERT_TRUE(d.tap("hitMummaDuck"));
    EXPECT_EQ(d.label("dustbin"), "capFallDown");
    EXPECT_EQ(d.frame("hand"), 1);
    EXPECT_EQ(d.step()->P.demand(), "");
}

// Picking the ducks up swaps the hit areas: the mother's is hidden and the dance floor's is shown.
// Landing then switches off the dance floor's taps, so the ducks cannot be put down twice.
TEST(DuckBathStory, BothDucksStayOnTheFingerUntilTheyLandOnTheDanceFloor) {
    DuckBath d;
    toTheString(d);
    openThePanel(d);
    ASSERT_TRUE(d.tap("MusicOptns/m1"));
    ASSERT_TRUE(d.untilHint("h_ducks", 20));
    d.sounds();
    ASSERT_TRUE(d.tap("hitMummaDuck"));
    ASSERT_TRUE(d.step()->carrying("DbothDucks"));
    EXPECT_TRUE(has(d.sounds(), "play:ClickSound")) << "both ducks click when picked";
    EXPECT_EQ(d.frame("hand"), 7);
    EXPECT_FALSE(d.find("hitMummaDuck")->visible);
    EXPECT_TRUE(d.find("hitDance")->visible);

    for (int i = 0; i < 3; ++i) {
        d.tapAt(700, 120);
        ASSERT_TRUE(d.step()->carrying("DbothDucks")) << "a miss keeps them on the finger";
    }
    d.tapIn("hitDance");
    EXPECT_FALSE(d.step()->carried());
    EXPECT_EQ(d.find("DbothDucks")->x, -3000);
    EXPECT_EQ(d.label("MDuck1"), "ExpNormalMud");
    EXPECT_EQ(d.label("duck1"), "ExpNormalDance");
    EXPECT_TRUE(d.find("duck1")->visible);
    EXPECT_FALSE(d.find("hitDance")->mouseEnabled);
}

TEST(DuckBathStory, TheLevelCompleteScreenFollowsFortyFramesAfterTheLastLaugh) {
    DuckBath d;
    toTheDisco(d, "m6");
    ASSERT_TRUE(d.tap("musicString"));
    ASSERT_TRUE(d.until([&] { return d.step()->inHappyPause(); }, 400));
    EXPECT_EQ(d.label("pomsy1"), "endLaugh");
    EXPECT_EQ(d.label("MDuck1"), "happyQuack");
    // Taken before the wait, so any change to the saved record during the 40 frames would show in
    // the comparison at the end.
    const std::string recordBefore = d.game->recordText();
    int frames = 0;
    // The tick that brings up the screen is counted too, so 40 means the screen is there after the
    // fortieth tick. The limit of 100 ends the loop if it never comes.
    while (d.level()->levelUp() == nullptr && frames < 100) {
        d.tick();
        ++frames;
    }
    EXPECT_EQ(frames, 40);
    EXPECT_TRUE(d.board().isLevelUp);
    // The scene is already gone when the level-complete screen stands, so code that runs from here
    // on must expect a null container.
    EXPECT_EQ(d.level()->container(), nullptr);
    EXPECT_EQ(d.game->recordText(), recordBefore) << "the step itself saves nothing";
}

}  // namespace
