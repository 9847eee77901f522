// The garden's corners: the food panel and its ways of closing, taps that
// come early or on the wrong thing, the moods and the sound keys.

#include <gtest/gtest.h>

#include "activities/support/garden_run.hpp"

using namespace activitytest;

namespace {

// Played up to the food basket (trampoline first).
struct AtTheTable : ::testing::Test {
    GardenRun g;
    // The helpers follow the story's order, each going on from where the one before it ends, so
    // they cannot be swapped.
    void SetUp() override {
        petsToTheSeeSaw(g);
        // The name passed is the toy she is picked up from, not the one she goes to: off the bike
        // she lands on the trampoline, and off the trampoline on the rocker.
        toTheToy(g, "kidbike");
        toTheToy(g, "trampolin");
        toTheFloorAndTheTable(g);
    }
};

TEST_F(AtTheTable, TheBasketOpensThePanelBeforeItsBubbleShows) {
    // Without this check a bubble that came up early would let the test pass without showing that
    // the basket takes a tap ahead of it.
    ASSERT_FALSE(g.live("bubbleH"));
    ASSERT_TRUE(g.tap("foodbasket"));
    EXPECT_EQ(g.label("foodbasket"), "open");
    EXPECT_FALSE(g.step->picksAllowed()) << "the opening panel closes the input";
    ASSERT_TRUE(g.until("foodPanel", "showPanel", 5));
    EXPECT_TRUE(g.step->picksAllowed());
    EXPECT_EQ(g.board.GameState, "popup");
}

TEST_F(AtTheTable, AnOpenPanelFreezesTheBubblesAndTheCounters) {
    ASSERT_TRUE(g.tap("foodbasket"));
    ASSERT_TRUE(g.until("foodPanel", "showPanel", 5));
    // The counts are read only once the panel is fully open, because the freeze is promised from
    // there on and not from the tap.
    const int bubbleCount = g.step->H.bubbleFrames();
    const int waited = g.step->H.waited();
    // A figure grows more impatient about every 50 ticks, so 200 ticks would show a counter that
    // still ran.
    g.tick(200);
    EXPECT_EQ(g.step->H.bubbleFrames(), bubbleCount);
    EXPECT_EQ(g.step->H.waited(), waited);
    EXPECT_EQ(g.clip("bubbleH")->currentFrame(), 1);
}

TEST_F(AtTheTable, ClosedByItsButtonThePanelRestsAndTheBasketIsClosed) {
    ASSERT_TRUE(g.tap("foodbasket"));
    ASSERT_TRUE(g.until("foodPanel", "showPanel", 5));
    // Reading the sounds also empties the list, so the check below sees only what the close button
    // played.
    g.sounds();
    ASSERT_TRUE(g.tap("btnCloseFoodPanel"));
    // The button sends the panel back to its first frame, while the back key leaves it at "end";
    // the basket has to open it from both places.
    EXPECT_EQ(g.clip("foodPanel")->currentFrame(), 1);
    EXPECT_EQ(g.label("foodbasket"), "close");
    EXPECT_EQ(g.step->foodItem, "");
    EXPECT_EQ(g.board.GameState, "game");
    EXPECT_TRUE(g.step->picksAllowed());
    EXPECT_TRUE(ActivityRun::has(g.sounds(), "play:SelectionSound"));
    EXPECT_EQ(g.step->H.demand(), "askFoodBasket") << "she still asks for the basket";
    ASSERT_TRUE(g.tap("foodbasket"));
    EXPECT_EQ(g.clip("foodPanel")->currentFrame(), 2) << "a new tap opens it again";
}

TEST_F(AtTheTable, ClosedByTheBackKeyThePanelStaysAtItsEndAndOpensAgain) {
    ASSERT_TRUE(g.tap("foodbasket"));
    ASSERT_TRUE(g.until("foodPanel", "showPanel", 5));
    // No tap stands behind the back key here, so the popup is removed through the runtime's
    // handler call, which also collects errors for takeErrors.
    g.rt.runHandler([&] { g.step->removePopup(); });
    EXPECT_EQ(g.label("foodPanel"), "end");
    EXPECT_EQ(g.clip("foodbasket")->currentFrame(), 1);
    EXPECT_EQ(g.board.GameState, "game");
    // The panel reaches "end" after a choice too, as with food6 below, so the hidden plate is what
    // tells a plain close from a chosen treat.
    EXPECT_FALSE(g.find("foodPlate")->visible) << "no treat was chosen";
    ASSERT_TRUE(g.tap("foodbasket"));
    ASSERT_TRUE(g.until("foodPanel", "showPanel", 5));
    ASSERT_TRUE(g.tap("innerPanel/food6"));
    ASSERT_TRUE(g.until("foodPanel", "end", 5));
    EXPECT_EQ(g.label("foodPlate"), "food6");
}

TEST_F(AtTheTable, EverySixTreatsCanBeChosenWithoutATag) {
    ASSERT_TRUE(g.tap("foodbasket"));
    ASSERT_TRUE(g.until("foodPanel", "showPanel", 5));
    // The loop builds the names food2Lock to food6Lock and starts at 2, so food1 is not looked at
    // here.
    for (int i = 2; i <= 6; ++i)
        EXPECT_EQ(g.label("innerPanel/food" + std::to_string(i) + "Lock"), "blank");
}

TEST_F(AtTheTable, ATreatDroppedOnPomsyBeforeItsBubbleIsLiveFliesBack) {
    chooseTreat(g, "food1");
    // The early drop is the whole point: once the bubble is live the same two taps feed her, as
    // the next test shows with food2.
    ASSERT_FALSE(g.live("bubbleH"));
    ASSERT_TRUE(g.tap("foodPlate")) << "the treat can be picked at once";
    EXPECT_EQ(g.clip("foodPlate/food1")->currentFrame(), 2) << "lifted off the plate";
    EXPECT_EQ(g.label("Dfood"), "food1");
    ASSERT_TRUE(g.tap("pomsy1/hitPomsy"));
    // The tap on her counts as a drop in the wrong place, which starts the flight back and costs a
    // mood at the same time.
    EXPECT_TRUE(g.step->snappingBack()) << "a miss";
    EXPECT_EQ(g.label("pomsy1"), "tense") << "she steps up one mood";
    // Twelve ticks cover the flight back; only after it are the hand empty and the plate's own
    // picture restored.
    g.tick(12);
    EXPECT_FALSE(g.step->carried());
    EXPECT_EQ(g.clip("foodPlate/food1")->currentFrame(), 1) << "the treat is back on the plate";
}

TEST_F(AtTheTable, TheChosenTreatDecidesTheBubblesPictureAndTheEating) {
    chooseTreat(g, "food2");
    ASSERT_TRUE(g.untilLive("bubbleH"));
    EXPECT_EQ(g.label("bubbleH/hint"), "askfood2");
    ASSERT_TRUE(g.tap("foodPlate"));
    ASSERT_TRUE(g.tap("pomsy1/hitPomsy"));
    EXPECT_EQ(g.label("pomsy1"), "eatfood2");
    // Whatever the tap itself played is dropped, so the drinking sound must come from the five
    // frames of eating that follow.
    g.sounds();
    g.tick(5);
    EXPECT_TRUE(ActivityRun::has(g.sounds(), "play:JuiceDrink_Marshlet"));
}

// Played up to the cat calling the bunny down (step 11).
struct AtThePets : ::testing::Test {
    GardenRun g;
    // This repeats the path to the table and goes on through the meal and the play, so a break in
    // an earlier scene shows up in these tests as well.
    void SetUp() override {
        petsToTheSeeSaw(g);
        toTheToy(g, "kidbike");
        toTheToy(g, "trampolin");
        toTheFloorAndTheTable(g);
        chooseTreat(g, "food4");
        feedAndPlay(g);
        petsToTheTable(g);
    }
};

TEST_F(AtThePets, TheBunnyJumpsAtOnceAndItsBubbleNeverShows) {
    ASSERT_FALSE(g.live("bubbleP"));
    ASSERT_TRUE(g.tap("rabbit3"));
    EXPECT_EQ(g.label("rabbit3"), "jump");
    EXPECT_EQ(g.label("katy4"), "ExpNormalTurn");
    EXPECT_FALSE(g.step->P.bubbleAsked());
    // The frame is checked after each of the 25 ticks, not once at the end, so a bubble that came
    // up briefly and went away again would still fail.
    for (int i = 0; i < 25; ++i) {
        g.tick();
        ASSERT_EQ(g.clip("bubbleP")->currentFrame(), 1);
    }
}

TEST_F(AtThePets, TheSecondShotIsAskedByTheHandAloneAndTheBunnyTakesItsTap) {
    ballAndCannon(g);
    // Thirty ticks leave ample time for a bubble to come up; the very first one of the level
    // starts on the 7th tick.
    g.tick(30);
    EXPECT_EQ(g.clip("bubbleP")->currentFrame(), 1) << "no bubble for the second shot";
    EXPECT_EQ(g.hand(), "12");
    ASSERT_TRUE(g.tap("rabbit2"));
    EXPECT_EQ(g.label("rabbit2"), "duckEntry");
    EXPECT_EQ(g.step->P.demand(), "bunnyCallKaty");
}

TEST_F(AtThePets, SadAtTheDucklingsHerFirstStepOfImpatienceIsTense) {
    ballAndCannon(g);
    ASSERT_TRUE(g.tap("rabbit2"));
    ASSERT_TRUE(g.tickUntil([&] { return g.step->H.is("gotoPets") && g.live("bubbleH"); }, 200));
    EXPECT_EQ(g.label("pomsy1"), "lookAtDucksSad");
    // The wait ends at the first change of pose, so a step through some other pose before "tense"
    // would be caught. The limit of 60 leaves room for one wait of about 50 ticks.
    ASSERT_TRUE(g.tickUntil([&] { return g.label("pomsy1") != "lookAtDucksSad"; }, 60));
    EXPECT_EQ(g.label("pomsy1"), "tense");
}

TEST_F(AtThePets, TheGamePoseKeepsCallingThePetsAndNothingChanges) {
    // The demand is kept before the call and compared after it, so the test does not depend on
    // which demand is current.
    const std::string demand = g.step->P.demand();
    g.step->petsDropNearPomsy();
    EXPECT_EQ(g.step->P.demand(), demand) << "the pets have left the see-saw";
    EXPECT_NE(g.label("seasaw"), "normal");
}

// --- early and wrong taps ----------------------------------------------------------------

TEST(GardenTaps, TheEmptyRockerTakesNoTap) {
    GardenRun g(0.75);  // the rocker first
    petsToTheSeeSaw(g);
    // With the rocker as first toy, this takes her from the bike to the rocker, which leaves the
    // trampoline as the next demand.
    toTheToy(g, "kidbike");
    ASSERT_TRUE(g.untilLive("bubbleH", 200));
    ASSERT_EQ(g.step->H.demand(), "trampo1");
    // Her impatience would otherwise go on changing the pose that the next line sets by hand.
    g.step->H.pauseWaiting();  // keep her still
    g.clip("rocker")->gotoAndStop("rockerNormal");
    // A true result says only that the tap reached the clip; whether it picked her up is seen from
    // what the step carries.
    ASSERT_TRUE(g.tap("rocker"));
    EXPECT_FALSE(g.step->carried());
}

TEST(GardenTaps, TheTrampolineWaitsForTheRockersBubbleWhileSheJumps) {
    GardenRun g(0.0);
    petsToTheSeeSaw(g);
    toTheToy(g, "kidbike");
    ASSERT_EQ(g.step->H.demand(), "rocker") << "already the next toy while she jumps";
    // Three ticks are too few for the bubble to come up, so the tap falls into the gap between the
    // new demand and its bubble.
    g.tick(3);
    ASSERT_TRUE(g.tap("trampolin"));
    EXPECT_FALSE(g.step->carried()) << "its bubble is not up yet";
}

TEST(GardenTaps, OnTheBikeSheWaitsInHerBikePose) {
    GardenRun g;
    petsToTheSeeSaw(g);
    ASSERT_TRUE(g.untilLive("bubbleH", 100));
    EXPECT_EQ(g.label("kidbike"), "ExpNormalBike");
    ASSERT_TRUE(g.tickUntil([&] { return g.label("kidbike") != "ExpNormalBike"; }, 60));
    EXPECT_EQ(g.label("kidbike"), "ExpWatchBike");
}

// --- moods and sounds ----------------------------------------------------------------------

TEST(GardenMoods, TheBunnysFirstWaitIsSilentAndItsSecondSobs) {
    GardenRun g;
    ASSERT_TRUE(g.untilLive("bubbleP", 10));
    g.sounds();
    // Each step of impatience takes about 50 ticks: the first 50 bring "watch" without a sound,
    // the next 50 "tense" with the sob.
    g.tick(50);
    EXPECT_EQ(g.label("rabbit1"), "watch");
    // Only events that start a sound count against the silence; others, such as a stop, may occur.
    for (const auto& e : g.sounds()) EXPECT_FALSE(e.starts_with("play:")) << e;
    g.tick(50);
    EXPECT_EQ(g.label("rabbit1"), "tense");
    EXPECT_TRUE(ActivityRun::has(g.sounds(), "play:BunnySobbing_Marshlet"));
}

TEST(GardenMoods, SoundKeysPlayTheirRowsAndUnknownKeysNothing) {
    GardenRun g;
    g.sounds();
    // The keys come as the game's data holds them, as strings.
    struct Row {
        std::string key;
        const char* event;  // "" for silence
    };
    // A key's wording does not tell its sound: "no" plays the hurray sound, while "hurray" itself
    // is silent.
    for (const Row& r : {Row{"catlaugh", "play:CatWatch_Marshlet"}, Row{"tensebunny", "play:BunnySobbing_Marshlet"},
                         Row{"duckentry", "play:AllDucksSqueak_Level1"}, Row{"hungry", "play:StomachSound_Level1"},
                         Row{"no", "play:HurraySound"}, Row{"watchbunny", ""}, Row{"AllDucksSqueak", ""},
                         Row{"canonAirRelease", ""}, Row{"hurray", ""}, Row{"duckScream", ""},
                         Row{"noSuchKey", ""}}) {
        SCOPED_TRACE(r.key);
        g.step->playEffects(r.key);
        auto events = g.sounds();
        // The first character decides: an empty event ends at once and counts as false, so that
        // row expects no events at all.
        if (*r.event) {
            EXPECT_EQ(events, std::vector<std::string>{r.event});
        } else {
            EXPECT_TRUE(events.empty());
        }
    }
    // The talk is started first and its events are dropped, so the stop is the only event left to
    // compare.
    g.step->playEffects(std::string("pomsyTalk"));
    g.sounds();
    g.step->playEffects(std::string("pomsyTalkStop"));
    EXPECT_EQ(g.sounds(), std::vector<std::string>{"stop:PomsyTalk"});
}

TEST(GardenMoods, ASobStopsWithinAFrameOfHerLeavingTheSobbing) {
    GardenRun g;
    petsToTheSeeSaw(g);
    ASSERT_TRUE(g.untilLive("bubbleH", 100));
    ASSERT_TRUE(g.tickUntil([&] { return g.label("kidbike") == "ExpSobbingBike"; }, 200));
    g.sounds();
    // The pose is changed by hand, without a tap or a new demand, so the stop can only follow from
    // her leaving the sobbing label.
    g.clip("kidbike")->gotoAndStop("ExpNormalBike");
    g.tick(1);
    EXPECT_TRUE(ActivityRun::has(g.sounds(), "stop:sobbingSound"));
}

}  // namespace
