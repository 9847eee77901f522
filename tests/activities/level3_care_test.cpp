// The bathroom's care turns on a bare runtime with its real art: every item
// of every kind leads its routine on to the next demand, the suggestion and
// the panel's pages, the rubs, free play, and the counts the story keeps.

#include <gtest/gtest.h>

#include <string>

#include "activities/level3_run.hpp"

using namespace activitytest;
using activities::level3::Step3_Marshlet;

namespace {

// The labels of the six items, the same for brushes, foods, toys and sponges. What an item is
// depends on its kind: p5 is the neck's brush or the bottom's among the brushes, but the crab
// among the toys.
const char* const kItems[] = {"p1", "p2", "p3", "p4", "p5", "p6"};

// Counts exact matches, for the checks where a sound must come once and not merely at all.
int count(const std::vector<std::string>& events, const std::string& e) {
    return static_cast<int>(std::count(events.begin(), events.end(), e));
}

// --- every routine reaches its end ------------------------------------------------------------

TEST(BathroomCare, EveryBrushEndsWithTheTickTheFoodDemandAndThePanelOpen) {
    // Each item gets a fresh run, so counters, poses and demands left by one routine cannot help
    // or spoil the next.
    for (const char* item : kItems) {
        SCOPED_TRACE(item);
        BathroomRun run;
        run.pastTheStart();
        run.step->brushGivenCnt = 1;
        // carryItem puts the item straight on the finger with the handler for its drop, without
        // going through the panel. State that the way there would have left has to be set by hand
        // beforehand.
        run.carryItem("Dbrush", "brush", item, &Step3_Marshlet::brushOn);
        run.tapIn("freeUserHit");
        EXPECT_FALSE(run.step->carried());
        EXPECT_FALSE(run.step->picksAllowed()) << "taps are off while the ducks are brushed";
        run.sounds();
        ASSERT_TRUE(run.tickUntil([&] { return run.step->H.is("food"); }, 400));
        // Kept once for the three counts below, because reading the sounds empties them.
        const auto heard = run.sounds();
        EXPECT_TRUE(run.step->picksAllowed());
        EXPECT_EQ(run.label("MDuck3"), "cleanDuck");
        EXPECT_EQ(run.frame("options/option1/brushChk"), 2);
        EXPECT_EQ(run.frame("options"), 2) << "the panel opens on its kind page";
        EXPECT_EQ(count(heard, "play:HahaSound"), 1) << "Pomsy is surprised once";
        // The head's brushing makes no brush sound; every other one does.
        EXPECT_EQ(count(heard, "play:CleanByBrush_Level3") > 0, std::string(item) != "p6");
        // The bottom and the neck end in one laugh of the ducks.
        const bool laughs = std::string(item) == "p4" || std::string(item) == "p5";
        EXPECT_EQ(count(heard, "play:DucksLaugh"), laughs ? 1 : 0);
    }
}

TEST(BathroomCare, EveryFoodEndsWithTheDucklingOnTheElephantAndPomsyAskingForAToy) {
    // Unlike the brush, a food does not block picks at the drop. The routine has two halves,
    // checked by two waits: first the eating up to the duckling's jump, then the scene on the
    // elephant up to the toy demand.
    for (const char* item : kItems) {
        SCOPED_TRACE(item);
        BathroomRun run;
        run.pastTheStart();
        run.carryItem("Dfood", "food", item, &Step3_Marshlet::foodOn);
        EXPECT_TRUE(run.step->picksAllowed()) << "a food can be let go at once";
        run.tapIn("freeUserHit");
        EXPECT_EQ(run.label("MDuck3"), std::string("duck_") + item + "_food");
        ASSERT_TRUE(run.tickUntil([&] { return run.label("ADuck3") == "jumpelephant"; }, 400));
        // The tomato goes straight to the jump; the others eat three passes together.
        EXPECT_EQ(run.step->loopCntH, 0);
        ASSERT_TRUE(run.tickUntil([&] { return run.step->H.is("toy"); }, 400));
        EXPECT_TRUE(run.step->picksAllowed());
        EXPECT_TRUE(run.step->takeClk);
        EXPECT_EQ(run.frame("options"), 2);
    }
}

TEST(BathroomCare, EveryToyEndsWithTheFamilyBackAndPomsyAskingForTheElephantShower) {
    for (const char* item : kItems) {
        SCOPED_TRACE(item);
        BathroomRun run;
        run.pastTheStart();
        // The toys are played while the family is away, so the test sends it off first.
        run.sendTo("MDuck3", "goAway");
        // Picks are held before the wait so that their return can be seen. If they were already
        // allowed, the wait would end at once with the family still there.
        run.step->holdPicks();
        ASSERT_TRUE(run.tickUntil([&] { return run.step->picksAllowed(); }, 20)) << "the family has swum off";
        run.carryItem("Dtoy", "toy", item, &Step3_Marshlet::toyOn);
        run.tapIn("freeUserHit");
        EXPECT_FALSE(run.step->carried());
        // The crab is the one toy whose routine stops for the player: it asks for a tap of its own
        // and goes on only after that. The others run through without one.
        if (std::string(item) == "p5") {
            ASSERT_TRUE(run.tickUntil([&] { return run.step->H.is("crabClick") && run.live(); }, 300));
            EXPECT_EQ(run.frame("hand"), 9);
            ASSERT_TRUE(run.tap("toy5"));
            EXPECT_TRUE(run.step->H.is("freeToUser"));
        }
        ASSERT_TRUE(run.tickUntil([&] { return run.label("pomsy1") == "needFirstAid"; }, 400));
        EXPECT_EQ(run.label("MDuck3"), "comeClose");
        EXPECT_FALSE(run.part("MDuck2").visible);
        ASSERT_TRUE(run.tickUntil([&] { return run.step->H.is("elephantShower"); }, 60));
        EXPECT_TRUE(run.step->picksAllowed());
        // Only the whale puts the panel away for good.
        EXPECT_EQ(run.part("options").visible, std::string(item) != "p1");
    }
}

TEST(BathroomCare, EverySpongeFoamsTheMotherInFifteenStrokesAndItsShakeAsksForTheRinse) {
    for (const char* item : kItems) {
        SCOPED_TRACE(item);
        BathroomRun run;
        run.pastTheStart();
        // The sponge's label is stored on the step because the foam labels are built from it long
        // after the sponge has left the finger, as in "duck_p2_foam_shake".
        run.step->spongeLabel = item;
        run.sendTo("MDuck3", std::string("duck_") + item + "_foam");
        run.sendTo("ADuck3", "spongeL");
        run.sendTo("BDuck3", "spongeL");
        run.carryItem("Dsponge", "sponge", item, &Step3_Marshlet::spongeOn);
        run.step->holdPicks();  // as the sponge's pick leaves it
        // The bounds are read before the strokes, while the foam pose is in place, so all the
        // moves aim at the same area.
        const platform::Rect mother = run.step->findPath("MDuck3")->stageBounds();
        const platform::Rect duckling = run.step->findPath("ADuck3")->stageBounds();
        // Over a duckling the sponge does nothing.
        for (int i = 0; i < 20; ++i) run.moveTo(duckling.x + 5 + i % 3, duckling.y + 10);
        EXPECT_TRUE(run.step->carrying("Dsponge"));
        // These are strokes 1 to 14, each one pixel further on. The next move, still on the
        // mother, is the fifteenth and takes the sponge off the finger.
        for (int i = 0; i < 14; ++i) run.moveTo(mother.x + 10 + i, mother.y + 20);
        EXPECT_TRUE(run.step->carrying("Dsponge"));
        run.moveTo(mother.x + 30, mother.y + 20);
        EXPECT_FALSE(run.step->carried());
        EXPECT_EQ(run.label("MDuck3"), std::string("duck_") + item + "_foam_laugh");
        EXPECT_FALSE(run.part("MDuck3/innerDuck1/foam3").filters.empty()) << "the laugh is tinted";
        // The laugh lasts 40 ticks: after 39 the picks are still held, and the fortieth brings the
        // normal foam pose and the hand.
        run.tick(39);
        EXPECT_FALSE(run.step->picksAllowed());
        run.tick();
        EXPECT_EQ(run.label("MDuck3"), std::string("duck_") + item + "_foam_normal");
        EXPECT_EQ(run.frame("hand"), 14);
        ASSERT_TRUE(run.tap("MDuck3"));
        EXPECT_EQ(run.label("MDuck3"), std::string("duck_") + item + "_foam_shake");
        ASSERT_TRUE(run.tickUntil([&] { return run.step->H.is("handshower"); }, 40));
        EXPECT_EQ(run.label("MDuck3"), std::string("duck_") + item + "_foam_remove");
    }
}

// --- the panel --------------------------------------------------------------------------------------

struct OpenPanel : BathroomRun {
    // Brings the panel to its open kind page with one demand set, by playing it from frame 2 until
    // it rests at frame 5. The flags set first let the buttons answer.
    explicit OpenPanel(const std::string& demand) {
        pastTheStart();
        step->H.wish(demand);
        step->chooseOpt = true;
        step->takeClk = true;
        step->allowPicks();
        inStep([&] { part("options").gotoAndPlay(2); });
        // EXPECT is used because an ASSERT returns from its function and cannot be used in a
        // constructor. A panel that fails to open is reported, and the test still goes on.
        EXPECT_TRUE(tickUntil([&] { return frame("options") == 5; }, 10));
    }
};

// A pick has to pass two gates: the kind button must match the demand, and the items wait for the
// suggestion to go live. Each gate is tried first with a tap that must do nothing.
TEST(BathroomCare, AKindButtonAnswersOnlyItsOwnDemandAndTheItemsOnlyUnderTheSuggestion) {
    OpenPanel run("food");
    ASSERT_TRUE(run.tap("options/option1/opt11"));
    EXPECT_EQ(run.frame("options"), 5) << "the brush under the food demand does nothing";
    ASSERT_TRUE(run.tap("options/option1/opt55"));
    EXPECT_EQ(run.step->currentItems, "gFood");
    ASSERT_TRUE(run.tickUntil([&] { return run.frame("options") == 10; }, 10));
    // The page is up, the suggestion not yet: the items wait.
    ASSERT_TRUE(run.tap("options/option2/p3"));
    EXPECT_FALSE(run.step->carried());
    // The suggestion comes on the fifth tick after the page reaches frame 10: four ticks leave it
    // at frame 1 and the next one shows it.
    run.tick(4);
    EXPECT_EQ(run.frame("rndmHint"), 1);
    run.tick();
    // Only the first two letters are compared, so the check holds whichever food is suggested.
    EXPECT_EQ(run.part("rndmHint/hint").currentLabel().substr(0, 2), "g_");
    ASSERT_TRUE(run.waitLiveHint());
    ASSERT_TRUE(run.tap("options/option2/p3"));
    EXPECT_TRUE(run.step->carrying("Dfood"));
    EXPECT_EQ(run.label("Dfood"), "p3");
    EXPECT_EQ(run.frame("options"), 1);
}

TEST(BathroomCare, BackToTheKindPageKeepsTheSuggestionSoTheSameKindAnswersAtOnce) {
    OpenPanel run("brush");
    ASSERT_TRUE(run.tap("options/option1/opt11"));
    ASSERT_TRUE(run.waitLiveHint());
    // A copy of the label is taken, since the clip itself may change; the end of the test compares
    // the two.
    const std::string suggested = run.part("rndmHint/hint").currentLabel();
    ASSERT_TRUE(run.tap("options/btnClose"));
    // The kind page has two resting frames: 5 when the panel opens and 15 when it comes back from
    // the items. Code that asks whether the kind page is up has to know both.
    ASSERT_TRUE(run.tickUntil([&] { return run.frame("options") == 15; }, 10));
    run.tick(3);
    EXPECT_EQ(run.frame("options"), 15) << "it rests on the kind page";
    ASSERT_TRUE(run.tap("options/option1/opt11"));
    // No tick passes between the button and this check, so the suggestion must have stayed live
    // instead of starting its delay again.
    EXPECT_EQ(run.label("rndmHint"), "canAct");
    ASSERT_TRUE(run.tap("options/option2/p5"));
    EXPECT_TRUE(run.step->carrying("Dbrush"));
    EXPECT_EQ(run.part("rndmHint/hint").currentLabel(), suggested) << "no second suggestion";
}

TEST(BathroomCare, TheSkipButtonOfFreePlaySendsThePanelAwayAndTheNextShakeAsksForTheDuckling) {
    BathroomRun run;
    run.pastTheStart();
    run.step->allowPicks();
    // Free play is entered here by its own call, as at the end of Pomsy's clapping, and the panel
    // then opens by itself.
    run.inStep([&] { run.step->pomsyClapDone(); });
    ASSERT_TRUE(run.tickUntil([&] { return run.frame("options") == 5; }, 10));
    // No kind answers in free play.
    ASSERT_TRUE(run.tap("options/option1/opt33"));
    EXPECT_EQ(run.frame("options"), 5);
    ASSERT_TRUE(run.tap("options/btnNextActivity"));
    EXPECT_EQ(run.label("elephShower/elephShowerOne"), "off");
    // Frame 19 is where the panel rests after the skip, and three more ticks must not carry it any
    // further.
    ASSERT_TRUE(run.tickUntil([&] { return run.frame("options") == 19; }, 10));
    run.tick(3);
    EXPECT_EQ(run.frame("options"), 19);
    EXPECT_FALSE(run.step->skipOptions);
    // The elephant, switched off by the skip, no longer answers free play.
    run.inStep([&] { run.part("waterfall").gotoAndStop(2); });
    ASSERT_TRUE(run.tap("elephShower"));
    EXPECT_EQ(run.frame("waterfall"), 2);
    // The next foam shake ends free play with the duckling's demand.
    run.step->spongeLabel = "p2";
    // In the usual course this shake leads to the rinse and the demand "handshower". After the
    // skip it ends with the clean duck and "freeToUserEnd" instead.
    run.sendTo("MDuck3", "duck_p2_foam_shake");
    ASSERT_TRUE(run.tickUntil([&] { return run.step->H.is("freeToUserEnd"); }, 40));
    EXPECT_EQ(run.label("MDuck3"), "cleanDuck");
    EXPECT_FALSE(run.step->skipAllOptions);
    // The duckling to Pomsy for a cuddle, and on to the elephant shower.
    ASSERT_TRUE(run.waitLive());
    EXPECT_EQ(run.frame("hand"), 15);
    // The duckling is carried in two steps: the tap picks it up and moves the hand on to frame 16,
    // and the tap on Pomsy puts it down.
    ASSERT_TRUE(run.tap("BDuck3"));
    EXPECT_EQ(run.frame("hand"), 16);
    run.tapIn("pomsy1");
    EXPECT_EQ(run.label("pomsy1"), "pamperDuck");
    ASSERT_TRUE(run.tickUntil([&] { return run.step->H.is("elephantShower"); }, 200));
}

// --- rubs -------------------------------------------------------------------------------------------

TEST(BathroomCare, TheTowelDriesTheMotherFromAnyDuckButADucklingOnlyFromItself) {
    BathroomRun run;
    run.pastTheStart();
    // All three start wet at the shelf, so each clean flag can come only from the towel.
    for (const char* d : {"MDuck1", "ADuck1", "BDuck1"}) run.sendTo(d, "wetDuckShelf");
    run.step->H.wish("wipeAllDucks");
    run.step->allowPicks();
    run.inStep([&] { run.step->attachDragObject({.proxy = "Dtowel"}); });
    // Moves to the middle of the duck. Repeated calls go to the same point, so it is the number of
    // moves over a duck that counts here and not the distance rubbed.
    auto over = [&](const char* d) {
        platform::Rect b = run.step->findPath(d)->stageBounds();
        run.moveTo(b.x + b.width / 2, b.y + b.height / 2);
    };
    for (int i = 0; i < 4; ++i) over("MDuck1");
    EXPECT_TRUE(run.step->MDuckClean);
    EXPECT_EQ(run.part("ADuck1/wipeDuck/water1").alpha, 1) << "the mother alone dries no duckling";
    // Two moves over a duckling are enough to dry it. For the second duckling the state between
    // them is checked as well: after one move the towel is still on the finger.
    over("ADuck1");
    over("ADuck1");
    EXPECT_TRUE(run.step->ADuckClean);
    over("BDuck1");
    EXPECT_TRUE(run.step->carrying("Dtowel"));
    over("BDuck1");
    // The towel leaves the finger by itself when the last of the three is dry, and the same move
    // sets the next demand and the new poses.
    EXPECT_FALSE(run.step->carried());
    EXPECT_EQ(run.step->H.demand(), "ducksonbasket");
    EXPECT_EQ(run.label("pomsy1"), "lookAtShelf");
    EXPECT_EQ(run.label("MDuck1"), "momDucksWings");
    EXPECT_TRUE(run.part("towel2").visible);
}

// --- the counts the story keeps -----------------------------------------------------------------------

struct Beat {
    // One counted moment of the story: the figure is sent to the label, and calledOn tells whether
    // the story has gone on. It has to be false one frame before the given frame and true on it.
    const char* what;
    const char* figure;
    const char* label;
    int frame;                                  // the clip's frame that calls on
    std::function<bool(BathroomRun&)> calledOn;
};

TEST(BathroomCare, TheCountedFramesOfTheStory) {
    const Beat beats[] = {
        {"the cream", "pomsy1", "applyCream", 13, [](BathroomRun& r) { return r.label("pomsy1") == "getFirstAid"; }},
        {"the carrot", "MDuck3", "duck_p2_food", 21,
         [](BathroomRun& r) { return r.label("MDuck3") == "feedADuck3_food2"; }},
        {"the play talk", "pomsy1", "playtalk", 40,
         [](BathroomRun& r) { return r.label("ADuck3") == "jumpelephantdown"; }},
        {"the shake-off", "MDuck3", "duck_p2_foam_shake", 26,
         [](BathroomRun& r) { return r.label("MDuck3") == "duck_p2_foam_remove"; }},
    };
    for (const Beat& b : beats) {
        SCOPED_TRACE(b.what);
        BathroomRun run;
        run.pastTheStart();
        // The same labels serve all four beats. Those with p2 in their names need them, because
        // the next label is built from the stored one, as in "feedADuck3_food2".
        run.step->dragLabel = "p2";
        run.step->spongeLabel = "p2";
        run.step->H.wish("sponge");
        run.sendTo(b.figure, b.label);
        // The pose shows its frame 1 at once and one frame more each tick.
        run.tick(b.frame - 2);
        EXPECT_FALSE(b.calledOn(run));
        run.tick();
        EXPECT_TRUE(b.calledOn(run));
    }
}

TEST(BathroomCare, TheWhalesFountainPlaysTwentyFramesAndPutsThePanelAwayForGood) {
    BathroomRun run;
    run.pastTheStart();
    run.carryItem("Dtoy", "toy", "p1", &Step3_Marshlet::toyOn);
    run.tapIn("freeUserHit");
    EXPECT_EQ(run.label("toy1/toy11"), "on");
    const platform::Clip& panel = run.part("options");
    // The panel is put away in four ways at once: hidden, transparent, moved off to -500 and
    // closed to taps. Code that wants it back would have to undo each of them.
    EXPECT_FALSE(panel.visible);
    EXPECT_EQ(panel.alpha, 0);
    EXPECT_EQ(panel.x, -500);
    EXPECT_FALSE(panel.mouseEnabled);
    // The fountain counts ticks from the drop: after 19 the whale is still there, and the
    // twentieth hides it and calls the family back in the same tick.
    run.tick(19);
    EXPECT_TRUE(run.part("toy1").visible);
    run.tick();
    EXPECT_FALSE(run.part("toy1").visible);
    EXPECT_EQ(run.label("MDuck3"), "comeClose");
}

TEST(BathroomCare, TheElephantsWaterRunsThirtyFramesThenPomsyAsksForTheShelf) {
    BathroomRun run;
    run.pastTheStart();
    run.step->H.wish("clickShower");
    run.step->allowPicks();
    run.inStep([&] { run.part("bubbleH").gotoAndStop("canAct"); });
    // The taps are switched off by hand first; otherwise the tap below would work even if the live
    // bubble did nothing for the elephant.
    run.inStep([&] { run.part("elephShower").mouseEnabled = false; });
    // Its bubble going live gives the elephant back its taps.
    run.inStep([&] { run.step->actHintH(); });
    ASSERT_TRUE(run.tap("elephShower"));
    EXPECT_EQ(run.frame("waterfall"), 2);
    // Drops the sounds of the water's start, so the last check looks only at what came while it
    // ran and ended.
    run.sounds();
    // A second tap during the water does nothing.
    ASSERT_TRUE(run.tap("elephShower"));
    run.tick(29);
    EXPECT_EQ(run.frame("waterfall"), 2);
    // While the water runs there is no demand at all, so nothing else in the scene can be answered
    // before it ends.
    EXPECT_EQ(run.step->H.demand(), "");
    // The thirtieth tick does everything together: the waterfall goes back to frame 1, the shelf
    // is demanded, the hand moves and the water's sound stops.
    run.tick();
    EXPECT_EQ(run.frame("waterfall"), 1);
    EXPECT_EQ(run.step->H.demand(), "duckOnShelf");
    EXPECT_EQ(run.frame("hand"), 20);
    EXPECT_TRUE(BathroomRun::has(run.sounds(), "stop:handShower_Level3"));
}

}  // namespace
