// Level 4 played through as a child plays it, and the rules of its story
// that are easy to get wrong: the zoom on the step's second frame, the rubs
// counted per pointer move, the two choice panels, the glow and the chosen
// food reaching the host.

#include <gtest/gtest.h>

#include <string>

#include "activities/level4/level4_binders.hpp"
#include "activities/level4/step4_marshlet.hpp"
#include "activities/support/activity_run.hpp"
#include "activities/level4/level4_sounds.hpp"

using namespace activitytest;
using activities::level4::Step4_Marshlet;
using S = audio::SoundController_Level4;

namespace {

// The harness for these tests. The order in the constructor matters: the board has its sound
// controller before the classes are bound to it, and the art and the bound classes are in place
// before start creates the step by its class name.
struct FirstAidRun : ActivityRun {
    Step4_Marshlet* step = nullptr;

    FirstAidRun() {
        board.soundController = std::make_unique<S>(mixer);
        board.soundController->setSoundVolume(100);
        board.soundController->setMusicVolume(70);
        loadArt(modulesFolder() / "Level4.activity.json");
        activities::level4::bindStep4(rt.classes(), board);
        step = start<Step4_Marshlet>("Step4_Marshlet");
    }

    int hand() const { return clip("hand")->currentFrame(); }
    // Ticks until the instance carries the wanted label and returns false when the limit runs out,
    // so a stuck story fails an assertion instead of hanging the test.
    bool until(const std::string& path, const std::string& wanted, int limit = 400) {
        return tickUntil([&] { return label(path) == wanted; }, limit);
    }
    bool untilLive(int limit = 400) { return until("bubbleH", "canAct", limit); }
    // Waits for the demand alone. A demand can be set before its bubble is live, so moves that
    // need the live bubble call untilLive as well.
    bool untilDemand(const std::string& d, int limit = 600) {
        return tickUntil([&] { return step->H.demand() == d; }, limit);
    }
    // Moves the pointer over a node, alternating between two points so that
    // every call is a real move.
    void rubOver(const std::string& path) {
        platform::Point c = find(path)->stageBounds().centre();
        flip = !flip;
        rt.pointer().move(c.x + (flip ? 2 : -2), c.y);
        rt.safePoint();
    }
    // Kept between calls, so that the first move of one series still differs from the last move of
    // the series before.
    bool flip = false;
};

// --- the moves of the story, each checking what the child sees ---------------------------------

void doorAndDrying(FirstAidRun& g) {
    // These helpers must be called in story order, each starting where the last one ended. A
    // failed ASSERT leaves only the helper it stands in, and the calling test goes on, so the
    // first failure reported is the one to look at.
    ASSERT_TRUE(g.untilDemand("clickDoor", 5));
    ASSERT_EQ(g.hand(), 16);
    // The door is tapped twice for two different things: the first tap brings the demand to fetch
    // Pomsy, and the second, once the bubble is live, puts her copy Dpomsy on the finger.
    ASSERT_TRUE(g.tap("hitDoor"));
    ASSERT_EQ(g.step->H.demand(), "pickPomsyFromDoor");
    ASSERT_TRUE(g.untilLive());
    ASSERT_TRUE(g.tap("hitDoor"));
    ASSERT_TRUE(g.step->carrying("Dpomsy"));
    g.tapIn("pomsyHit");
    ASSERT_EQ(g.label("pomsy"), "normal");
    // One round of drying: the demand that opens it, the duck to pick up, the instance to pick up
    // again once dry, and the demand that must follow. In the first round MDuck2 goes to the
    // pillow, MDuck1 goes from there to the basket, and "chotaduck1" is asked next.
    struct Dry {
        const char* demand;
        const char* pick;
        const char* back;
        const char* next;
    };
    for (const Dry& d : {Dry{"mammaduck1", "MDuck2", "MDuck1", "chotaduck1"},
                         Dry{"chotaduck1", "ADuck2", "ADuck1", "injuredduck"}}) {
        // Pomsy is handed the dryer only before the first duck and keeps it for the second. The
        // demand is made a std::string because comparing two plain character pointers would
        // compare addresses, not text.
        if (std::string(d.demand) == "mammaduck1") {
            ASSERT_TRUE(g.untilLive());
            ASSERT_EQ(g.step->H.demand(), "dryer");
            ASSERT_TRUE(g.tap("dryer"));
            g.tapIn("pomsy/hitPomsy");
        }
        ASSERT_TRUE(g.untilLive());
        ASSERT_EQ(g.step->H.demand(), d.demand);
        ASSERT_TRUE(g.tap(d.pick)) << d.pick;
        g.tapIn("pillowHit");
        ASSERT_EQ(g.label("pomsy"), "dryDucks");
        ASSERT_TRUE(g.untilLive());
        ASSERT_TRUE(g.tap(d.back)) << d.back;
        g.tapIn("basket");
        ASSERT_EQ(g.step->H.demand(), d.next);
    }
    // The injured duck does not fit the table: it has to reach "fallnormal" on the pillow first,
    // and then goes to Pomsy instead of the basket, which starts the removal of its bandage.
    ASSERT_TRUE(g.untilLive());
    ASSERT_TRUE(g.tap("BDuck2"));
    g.tapIn("pillowHit");
    ASSERT_TRUE(g.until("BDuck1", "fallnormal", 200));
    ASSERT_TRUE(g.untilLive());
    ASSERT_TRUE(g.tap("BDuck1"));
    g.tapIn("pomsy/hitPomsy");
    ASSERT_EQ(g.label("pomsy"), "removeBandage");
}

// The kit is carried to its place, opens there, and needs a second tap to bring up the zoom. No
// tick passes between that tap and the checks, so the step's frame, the zoom's label and the new
// demand must all change within the tap itself.
void fetchTheKitAndZoom(FirstAidRun& g) {
    ASSERT_TRUE(g.untilDemand("firstAidKit"));
    ASSERT_TRUE(g.untilLive());
    ASSERT_TRUE(g.tap("shelf/firstAidKit1"));
    g.tapIn("firstAidKitHit");
    ASSERT_EQ(g.label("firstAidKit2"), "open");
    ASSERT_TRUE(g.untilLive());
    ASSERT_TRUE(g.tap("firstAidKitHit"));
    ASSERT_EQ(g.step->currentFrame(), 2);
    ASSERT_EQ(g.label("duckZoom"), "treatment");
    ASSERT_EQ(g.step->H.demand(), "iodineBottle");
}

// Rubs until the given demand appears. No ticks are run, as progress comes from the moves. The
// bound of 40 leaves room above the 19 moves the cotton needs and ends the loop if the rubbing has
// no effect; the last line then reports it.
void rub(FirstAidRun& g, const std::string& until) {
    for (int i = 0; i < 40 && g.step->H.demand() != until; ++i) g.rubOver("duckZoom/cottonHit");
    ASSERT_EQ(g.step->H.demand(), until);
}

// The look is both the name of the panel's choice and the label it leaves behind. With "b6",
// tapping b6 must give the label b6 to the roll on the finger, then to the leg, and at last to the
// finished bandage.
void treatTheLeg(FirstAidRun& g, const std::string& look) {
    ASSERT_TRUE(g.tap("opt1"));
    // One pick of opt1 serves two taps: the first, on the zoom's own opt1, changes the demand to
    // "addIodine", and the second, on the leg, applies it. There is no new pick in between.
    g.tapIn("duckZoom/opt1");
    ASSERT_EQ(g.step->H.demand(), "addIodine");
    g.tapIn("duckZoom/legMc/hitLeg");
    ASSERT_TRUE(g.until("duckZoom/legMc", "afterIodine", 200));
    ASSERT_TRUE(g.tap("opt2"));
    rub(g, "ointment");
    ASSERT_TRUE(g.tap("opt3"));
    g.tapIn("duckZoom/opt4");
    ASSERT_FALSE(g.step->carried());
    ASSERT_TRUE(g.untilDemand("swabsPick", 60));
    ASSERT_TRUE(g.tap("opt4"));
    rub(g, "bandage");
    // The roll has two uses. This tap opens the choice of bandages; the later tap on the same
    // roll, after the panel has gone, picks it up with the chosen look. Tapping it earlier would
    // fail, as the open panel covers it.
    ASSERT_TRUE(g.tap("opt5"));
    ASSERT_TRUE(g.until("bandageOptns", "end", 10));
    ASSERT_TRUE(g.tap(look));
    ASSERT_TRUE(g.tickUntil([&] { return !g.clip("bandageOptns")->visible; }, 10));
    ASSERT_TRUE(g.tap("opt5"));
    ASSERT_EQ(g.label("Dbandage"), look);
    g.tapIn("duckZoom/legMc/hitLeg");
    ASSERT_EQ(g.label("duckZoom/legMc"), look);
    ASSERT_TRUE(g.untilDemand("cutBandage", 60));
    ASSERT_TRUE(g.tap("opt6"));
    g.tapIn("duckZoom/legMc/hitLeg");
    ASSERT_TRUE(g.until("duckZoom/legMc", "bandageDone", 60));
    ASSERT_EQ(g.label("duckZoom/legMc/innerLeg/bandage"), look);
    ASSERT_TRUE(g.untilDemand("zoomOut", 60));
    ASSERT_EQ(g.step->currentFrame(), 1);
}

// Follows one food through all its stations. With "food4", the choice in the panel must show up in
// the bubble's hint, on the carried box, in the bowl on the tray and finally in the bowl beside
// the duck.
void feedTheDucks(FirstAidRun& g, const std::string& food) {
    ASSERT_TRUE(g.untilDemand("pomsyKitchen", 400));
    ASSERT_TRUE(g.untilLive());
    ASSERT_TRUE(g.tap("hitPomsy"));
    ASSERT_TRUE(g.untilDemand("putFood", 100));
    ASSERT_TRUE(g.untilLive());
    ASSERT_TRUE(g.tap("hitPomsy"));
    g.tapIn("firstAidKitHit");
    ASSERT_TRUE(g.untilLive());
    ASSERT_TRUE(g.tap("BDuck5"));
    g.tapIn("pillowHit");
    ASSERT_TRUE(g.untilLive());
    ASSERT_EQ(g.step->H.demand(), "basketDucks");
    ASSERT_TRUE(g.tap("basketHit"));
    g.tapIn("pillowHit");
    ASSERT_TRUE(g.untilLive());
    ASSERT_TRUE(g.tap("tray/foodBox"));
    // The panel holds the level in "popup" until a food is chosen. The state is back to "game" by
    // the time "fillBowl" is asked, and only then can the box be picked up.
    ASSERT_EQ(g.board.GameState, "popup");
    ASSERT_TRUE(g.tap(food));
    ASSERT_TRUE(g.untilDemand("fillBowl", 10));
    ASSERT_EQ(g.board.GameState, "game");
    ASSERT_TRUE(g.untilLive());
    ASSERT_EQ(g.label("bubbleH/hint/foodBoxHint"), food);
    ASSERT_TRUE(g.tap("tray/foodBox"));
    ASSERT_EQ(g.label("DfoodBox"), food);
    g.tapIn("tray/foodA");
    ASSERT_EQ(g.label("tray/foodA"), food);
    ASSERT_TRUE(g.untilDemand("food1", 60));
    ASSERT_TRUE(g.untilLive());
    ASSERT_TRUE(g.tap("tray/foodA"));
    g.tapIn("pillowHit");
    ASSERT_EQ(g.label("ADuck3/duck/foodB"), food);
    ASSERT_TRUE(g.untilLive());
    ASSERT_TRUE(g.tap("tray/water1"));
    g.tapIn("pillowHit");
    // This wait watches the hand's frame instead of the bubble: frame 12 is the cue that the
    // mother duck can be tapped.
    ASSERT_TRUE(g.tickUntil([&] { return g.hand() == 12; }, 200));
    ASSERT_TRUE(g.tap("MDuck3"));
    // The mother duck's food is read back from the host (no host here: the
    // play-through script checks it through the whole game).
    ASSERT_EQ(g.label("MDuck3"), "waterThrow");
    ASSERT_TRUE(g.untilDemand("callMom", 400));
    ASSERT_TRUE(g.untilLive());
    ASSERT_TRUE(g.tap("hitPomsy"));
}

// Plays the whole level in one go on a single run, so each part starts from the state the part
// before really left, not from one set by hand. The level must be completed exactly once, and the
// level must hold no container afterwards.
TEST(FirstAidStory, FromTheKnockAtTheDoorToTheLevelCompleteScreen) {
    FirstAidRun g;
    doorAndDrying(g);
    fetchTheKitAndZoom(g);
    treatTheLeg(g, "b6");
    feedTheDucks(g, "food4");
    ASSERT_TRUE(g.until("pomsy", "endLaugh", 400));
    ASSERT_TRUE(g.tickUntil([&] { return g.level->levelUps == 1; }, 40));
    EXPECT_TRUE(g.level->levelUpSawIsLevelUp);
    EXPECT_EQ(g.level->container(), nullptr);
    // Errors raised in handlers and frame scripts are collected by the runtime and do not stop the
    // play, so they are turned into failures here.
    for (const auto& e : g.rt.takeErrors()) ADD_FAILURE() << e;
}

// --- the rules that are easy to get wrong ----------------------------------------------------

TEST(FirstAidRules, TheDoorAnswersOnlyOnceTheHandPointsAtIt) {
    FirstAidRun g;
    ASSERT_FALSE(g.tap("hitDoor"));  // takes no taps before the first demand
    // Two ticks bring no demand and the third brings it, together with the hand's frame 16.
    g.tick(2);
    EXPECT_EQ(g.step->H.demand(), "");
    g.tick();
    EXPECT_EQ(g.step->H.demand(), "clickDoor");
    EXPECT_EQ(g.hand(), 16);
}

// While something is carried, a tap on the settings button counts as a missed drop and not as a
// press of the button. Without that rule the drop-down would open with the kit still on the
// finger.
TEST(FirstAidRules, AMissedKitFliesBackToTheShelfEvenFromTheSettingsButton) {
    FirstAidRun g;
    doorAndDrying(g);
    ASSERT_TRUE(g.untilDemand("firstAidKit"));
    ASSERT_TRUE(g.untilLive());
    ASSERT_TRUE(g.tap("shelf/firstAidKit1"));
    g.sounds();
    ASSERT_TRUE(g.tap("BtnSetting"));
    EXPECT_EQ(g.clip("BtnSetting")->currentFrame(), 1);  // the drop-down stays closed
    EXPECT_TRUE(FirstAidRun::has(g.sounds(), "play:DropSound_Level4"));
    // The flight is over within 13 ticks. Only then is the finger empty and the kit on the shelf
    // visible, so that it can be picked up a second time.
    g.tick(13);
    EXPECT_FALSE(g.step->carried());
    EXPECT_TRUE(g.clip("shelf/firstAidKit1")->visible);
    EXPECT_DOUBLE_EQ(g.clip("DfirstAidKit")->y, 240.6);
    ASSERT_TRUE(g.tap("shelf/firstAidKit1"));  // and can be picked again
    EXPECT_TRUE(g.step->carrying("DfirstAidKit"));
}

// In the zoom nobody can attend to Pomsy, so her impatience must stand still. Leaving frame 2 has
// to bring the room back as the story left it: the zoom hidden, the kit on its shelf and the duck
// in the basket at rest.
TEST(FirstAidRules, TheZoomIsTheStepsSecondFrameAndPomsyWaitsCalmlyThroughIt) {
    FirstAidRun g;
    doorAndDrying(g);
    fetchTheKitAndZoom(g);
    EXPECT_TRUE(g.clip("duckZoom")->visible);
    const std::string pose = g.label("pomsy");
    // Nearly six times the 51 frames after which a waiting Pomsy would otherwise change her pose.
    g.tick(300);
    EXPECT_EQ(g.label("pomsy"), pose);
    EXPECT_TRUE(g.step->H.isCalm());
    treatTheLeg(g, "b2");
    EXPECT_EQ(g.step->currentFrame(), 1);
    EXPECT_FALSE(g.clip("duckZoom")->visible);
    EXPECT_EQ(g.label("pomsy"), "pamperTwo");
    EXPECT_TRUE(g.clip("shelf/firstAidKit1")->visible);
    EXPECT_EQ(g.label("basket/MDuck2"), "normal");
    for (const auto& e : g.rt.takeErrors()) ADD_FAILURE() << e;
}

// Eighteen moves at three to a step make six steps, which take both the leg and the progress bar
// from frame 1 to frame 7. The nineteenth move finishes the wipe: it changes the demand, blanks
// the bar and takes the cotton off the finger.
TEST(FirstAidRules, TheWipeStepsEveryThirdMoveOverTheLegAndEndsOnTheNineteenth) {
    FirstAidRun g;
    doorAndDrying(g);
    fetchTheKitAndZoom(g);
    ASSERT_TRUE(g.tap("opt1"));
    g.tapIn("duckZoom/opt1");
    g.tapIn("duckZoom/legMc/hitLeg");
    ASSERT_TRUE(g.until("duckZoom/legMc", "afterIodine", 200));
    // Moves with nothing carried do not count.
    for (int i = 0; i < 6; ++i) g.rubOver("duckZoom/cottonHit");
    EXPECT_EQ(g.step->moveCounter, 0);
    ASSERT_TRUE(g.tap("opt2"));
    // Nor do moves beside the leg.
    for (int i = 0; i < 4; ++i) g.rubOver("duckZoom/opt6");
    EXPECT_EQ(g.step->moveCounter, 0);
    for (int i = 0; i < 18; ++i) g.rubOver("duckZoom/cottonHit");
    EXPECT_EQ(g.clip("duckZoom/legMc/leg1")->currentFrame(), 7);
    EXPECT_EQ(g.clip("duckZoom/moveBar")->currentFrame(), 7);
    EXPECT_EQ(g.step->H.demand(), "cottonBall");
    g.rubOver("duckZoom/cottonHit");
    EXPECT_EQ(g.step->H.demand(), "ointment");
    EXPECT_EQ(g.label("duckZoom/legMc"), "afterCotton");
    EXPECT_EQ(g.label("duckZoom/moveBar"), "blank");
    EXPECT_FALSE(g.step->carried());
}

// Closing by Back and closing by a choice end differently. Back returns the panel to frame 1 and
// the roll opens it again; a choice hides the panel, and from then on the same roll is picked up
// and carried instead.
TEST(FirstAidRules, BackClosesTheBandagePanelAndTheRollOpensItAgain) {
    FirstAidRun g;
    doorAndDrying(g);
    fetchTheKitAndZoom(g);
    ASSERT_TRUE(g.tap("opt1"));
    g.tapIn("duckZoom/opt1");
    g.tapIn("duckZoom/legMc/hitLeg");
    ASSERT_TRUE(g.until("duckZoom/legMc", "afterIodine", 200));
    ASSERT_TRUE(g.tap("opt2"));
    rub(g, "ointment");
    ASSERT_TRUE(g.tap("opt3"));
    g.tapIn("duckZoom/opt4");
    ASSERT_TRUE(g.untilDemand("swabsPick", 60));
    ASSERT_TRUE(g.tap("opt4"));
    rub(g, "bandage");
    ASSERT_TRUE(g.tap("opt5"));
    ASSERT_TRUE(g.until("bandageOptns", "end", 10));
    EXPECT_EQ(g.board.GameState, "popup");
    EXPECT_FALSE(g.step->showGlowObj);
    // The open panel keeps the roll out of reach.
    EXPECT_FALSE(g.tap("opt5"));
    // The glow and the click counter are restored within the call itself, while the panel needs
    // some ticks to return to frame 1 and GameState is checked only after that.
    g.rt.runHandler([&] { g.step->removePopup(); });
    EXPECT_TRUE(g.step->showGlowObj);
    EXPECT_EQ(g.step->clickCntr, 0);
    ASSERT_TRUE(g.tickUntil([&] { return g.clip("bandageOptns")->currentFrame() == 1; }, 10));
    EXPECT_EQ(g.board.GameState, "game");
    ASSERT_TRUE(g.tap("opt5"));
    ASSERT_TRUE(g.until("bandageOptns", "end", 10));
    ASSERT_TRUE(g.tap("b3"));
    ASSERT_TRUE(g.tickUntil([&] { return !g.clip("bandageOptns")->visible; }, 10));
    EXPECT_EQ(g.board.GameState, "game");
    ASSERT_TRUE(g.tap("opt5"));
    EXPECT_EQ(g.label("Dbandage"), "b3");
}

// Closing without a choice has to ask again, or the story would wait for a food that no demand
// mentions. The demand goes from "foodSelectionActivity" to "selectFood" with its bubble asked
// for, and the next choice, food2, is accepted as if the panel had never been opened.
TEST(FirstAidRules, ClosingTheFoodPanelUnansweredAsksForTheFoodAgain) {
    FirstAidRun g;
    doorAndDrying(g);
    fetchTheKitAndZoom(g);
    treatTheLeg(g, "b1");
    ASSERT_TRUE(g.untilDemand("pomsyKitchen", 400));
    ASSERT_TRUE(g.untilLive());
    ASSERT_TRUE(g.tap("hitPomsy"));
    ASSERT_TRUE(g.untilDemand("putFood", 100));
    ASSERT_TRUE(g.untilLive());
    ASSERT_TRUE(g.tap("hitPomsy"));
    g.tapIn("firstAidKitHit");
    ASSERT_TRUE(g.untilLive());
    ASSERT_TRUE(g.tap("BDuck5"));
    g.tapIn("pillowHit");
    ASSERT_TRUE(g.untilLive());
    ASSERT_TRUE(g.tap("basketHit"));
    g.tapIn("pillowHit");
    ASSERT_TRUE(g.untilLive());
    ASSERT_TRUE(g.tap("tray/foodBox"));
    EXPECT_EQ(g.board.GameState, "popup");
    EXPECT_EQ(g.step->H.demand(), "foodSelectionActivity");
    g.sounds();
    ASSERT_TRUE(g.tap("buyPopUpClose"));
    EXPECT_EQ(g.step->H.demand(), "selectFood");
    EXPECT_TRUE(g.step->H.bubbleAsked());
    // The demand changes with the tap itself, but the level may take a few ticks to leave "popup",
    // so the state is awaited before the box is tapped again.
    ASSERT_TRUE(g.tickUntil([&] { return g.board.GameState == "game"; }, 5));
    ASSERT_TRUE(g.untilLive(10));
    ASSERT_TRUE(g.tap("tray/foodBox"));
    ASSERT_TRUE(g.tap("food2"));
    ASSERT_TRUE(g.untilDemand("fillBowl", 10));
    EXPECT_EQ(g.step->fBox, "food2");
}

// One blink cycle from rest: the glow rises on the even steps, the key
// sounds at the top, and the tenth frame leaves no visible glow.
TEST(FirstAidRules, TheGlowPulsesOnceInTenFramesWithOneGlowKey) {
    // The step's glow function is called directly, one call per frame, so no story tick is
    // involved and the cycle starts from both counters at zero.
    FirstAidRun g;
    platform::Clip* tool = g.clip("dryer");
    struct Frame {
        int n;
        double blur;
        double strength;
    };
    // Starting from blur 8 and strength 0, each change is 0.8 of blur and 0.7 of strength: up at 2
    // and 4, held at 6, down at 8 and 10. The tenth frame still carries a filter, but with
    // strength 0 it shows nothing.
    const Frame even[] = {{2, 8.8, 0.7}, {4, 9.6, 1.4}, {6, 9.6, 1.4}, {8, 8.8, 0.7}, {10, 8, 0}};
    g.sounds();
    int glows = 0;
    std::size_t next = 0;
    for (int f = 1; f <= 10; ++f) {
        g.step->setGlowObj(tool);
        for (const auto& e : g.sounds()) glows += e == "play:GlowSound_Level4" ? 1 : 0;
        // Moves through the table only when the frame number matches, so the odd frames are passed
        // over and each row is checked once.
        if (next < std::size(even) && even[next].n == f) {
            ASSERT_EQ(tool->filters.size(), 1u);
            const auto& glow = std::get<platform::GlowFilter>(tool->filters.front());
            EXPECT_NEAR(glow.blurX, even[next].blur, 1e-9) << "frame " << f;
            EXPECT_NEAR(glow.strength, even[next].strength, 1e-9) << "frame " << f;
            EXPECT_EQ(glow.color, 0xFFFF00u);
            EXPECT_EQ(glow.quality, 3);
            ++next;
        }
        if (f == 1) {
            EXPECT_TRUE(tool->filters.empty());
        }
    }
    EXPECT_EQ(glows, 1);
    // Both counters are back at zero, so the next call starts a new cycle from rest.
    EXPECT_EQ(g.step->glowCnt, 0);
    EXPECT_EQ(g.step->glowCntI, 0);
}

// Pomsy in the room with her first demand, the dryer, live.
void pomsyAsksForTheDryer(FirstAidRun& g) {
    // The shortest way to a waiting Pomsy: only the door scene is played, and it ends with her
    // bubble live and nothing on the finger.
    ASSERT_TRUE(g.untilDemand("clickDoor", 5));
    ASSERT_TRUE(g.tap("hitDoor"));
    ASSERT_TRUE(g.untilLive());
    ASSERT_TRUE(g.tap("hitDoor"));
    g.tapIn("pomsyHit");
    ASSERT_TRUE(g.untilLive());
    ASSERT_EQ(g.step->H.demand(), "dryer");
}

// The miss moves her one stage, from "normal" to "tense", and sets her wait back to zero, so the
// next stage by waiting does not follow straight after.
TEST(FirstAidRules, AMissedDryerFliesBackAndMakesAWaitingPomsyTense) {
    FirstAidRun g;
    pomsyAsksForTheDryer(g);
    ASSERT_EQ(g.label("pomsy"), "normal");
    ASSERT_TRUE(g.tap("dryer"));
    EXPECT_FALSE(g.clip("dryer")->visible);
    g.sounds();
    g.tapAt(300, 440);  // on the floor, nowhere near Pomsy
    EXPECT_EQ(g.label("pomsy"), "tense");
    const auto heard = g.sounds();
    EXPECT_TRUE(FirstAidRun::has(heard, "play:DropSound_Level4"));
    EXPECT_EQ(g.step->H.waited(), 0);
    ASSERT_TRUE(g.tickUntil([&] { return !g.step->carried(); }, 13));
    EXPECT_TRUE(g.clip("dryer")->visible);
    EXPECT_DOUBLE_EQ(g.clip("Ddryer")->y, g.clip("dryer")->y);  // landed where the dryer stands
}

// Her pose family steps on the 51st frame of a wait, also while the bubble
// has not shown yet and while she is handed a duck to carry.
TEST(FirstAidRules, ImpatienceStepsThePoseFamilyOnTheFiftyFirstFrameOfAWait) {
    // The wait is measured from the moment she takes the dryer: stages fall on ticks 51, 101 and
    // 151, and the "dryer" ending of the pose stays through all of them.
    FirstAidRun g;
    pomsyAsksForTheDryer(g);
    ASSERT_TRUE(g.tap("dryer"));
    g.tapIn("pomsy/hitPomsy");
    ASSERT_EQ(g.label("pomsy"), "Expnormaldryer");
    g.tick(50);
    EXPECT_EQ(g.label("pomsy"), "Expnormaldryer");
    g.sounds();
    g.tick();
    EXPECT_EQ(g.label("pomsy"), "ExpTensedryer");
    EXPECT_TRUE(FirstAidRun::has(g.sounds(), "play:TensedSound"));
    // Each further stage comes 50 frames after the one before.
    ASSERT_TRUE(g.tap("MDuck2"));  // carrying does not hold her back
    ASSERT_TRUE(g.step->carrying("Dmammaduck"));
    // Picking up the duck takes no tick and does not restart the wait: 49 ticks leave her tense
    // and the 50th makes her sob, the same spacing as with an empty finger.
    g.tick(49);
    EXPECT_EQ(g.label("pomsy"), "ExpTensedryer");
    g.tick();
    EXPECT_EQ(g.label("pomsy"), "ExpSobbingdryer");
    g.tick(49);
    EXPECT_EQ(g.label("pomsy"), "ExpSobbingdryer");
    g.tick();
    EXPECT_EQ(g.label("pomsy"), "ExpTensedryer");
}

}  // namespace
