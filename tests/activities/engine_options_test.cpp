// The engine's options that a step may take beside its defaults: no
// numbered guiding hand, mood steps that play a catalogue id, a table of
// endings for the happy pause, a hook when a bubble comes up, story timers
// that run after the bubbles, demands that stay calm until they are live,
// picks that have nowhere to fly back to, where a pick flies back and what
// the input gate holds.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "activities/support/test_step.hpp"

using namespace activitytest;

namespace {

// The engine's test step with the options' hooks reachable from the tests.
class OptionStep : public TestStep {
public:
    using TestStep::TestStep;
    using ActivityStep::ask;
    using ActivityStep::happyEndings;
    using TestStep::pickAtPointer;

    std::vector<std::string> bubblesShown;  // each bubble's demand as it comes up
    bool askAfterDemands = false;           // the next frame's late timers ask "late"
    int endings = 0;

protected:
    // Reads the picture's label at the moment of the call, so an entry such as "H:wantToy" also
    // proves that the picture was set before the hook ran.
    void bubbleShown(activities::DemandChannel& ch) override {
        bubblesShown.push_back(ch.setup.id + ":" + labelOf(ch.setup.bubble + "/hint"));
    }
    // The exchange clears the flag as it reads it, so the demand is asked on one frame only;
    // asking on each frame would keep starting it anew.
    void timersAfterDemands() override {
        if (!std::exchange(askAfterDemands, false)) return;
        ask(H, "late");
    }
};

// Starts the step but runs no tick, so a check begins before the first demand, which comes on the
// 3rd tick, and can still change the tap and drop rows.
struct OptionRun : ActivityRun {
    OptionStep* step = nullptr;
    explicit OptionRun(activities::StepParams p = TestStep::params()) {
        loadArt(fixturesFolder() / "activity_engine.json");
        bindTestStep(rt.classes(), p);
        // Replaces the class that bindTestStep has just bound to this name, so it must come
        // second. The parameters are captured by copy because the factory is kept and called
        // later, by start.
        rt.classes().bind("TestStep", {[p] { return std::unique_ptr<platform::Clip>(new OptionStep(p)); }, {}});
        step = start<OptionStep>("TestStep");
    }
};

TEST(EngineOptions, EachOptionChangesOnlyWhatItNames) {
    struct Case {
        const char* option;
        std::function<void(activities::StepParams&)> set;
        std::function<void(OptionRun&)> check;
    };
    const Case cases[] = {
        {"no numbered guiding hand: a pick leaves the hand alone",
         [](activities::StepParams& p) { p.guidingHand = ""; },
         [](OptionRun& run) {
             run.tick(7);
             ASSERT_TRUE(run.tap("toy"));
             EXPECT_TRUE(run.step->carrying("Dtoy"));
             // The hand stays on its first frame through both the live bubble and the pick; the
             // next row shows the default, where the same pick puts it on frame 3.
             EXPECT_EQ(run.clip("hand")->currentFrame(), 1);
         }},
        {"the numbered guiding hand by default",
         [](activities::StepParams&) {},
         [](OptionRun& run) {
             run.tick(7);
             ASSERT_TRUE(run.tap("toy"));
             EXPECT_EQ(run.clip("hand")->currentFrame(), 3);
         }},
        {"a mood step plays its catalogue id beside its key",
         [](activities::StepParams&) {},
         [](OptionRun& run) {
             // Static because the ask gets its address and the engine reads the ladder many frames
             // later.
             static const activities::MoodLadder ladder{
                 {activities::LabelTest::Is, {"normal"}, activities::MoodMove::ToLabel, "watch", "", false, S::SOUND_LAUGH}};
             run.tick(7);
             run.step->ask(run.step->H, "wantToy", {.impatience = &ladder});
             run.sounds();
             // The demand is asked while the bubble is live, so the count starts afresh and the
             // step falls on the 51st tick. The four more change nothing, as this ladder has no
             // rung for watch.
             run.tick(55);
             EXPECT_EQ(run.label("heroine"), "watch");
             EXPECT_TRUE(ActivityRun::has(run.sounds(), "play:LaughSound"));
         }},
        {"a bubble coming up is told to the step once, after its picture is set",
         [](activities::StepParams&) {},
         [](OptionRun& run) {
             // The whole list is compared, so a second call for the same bubble would fail here
             // too.
             run.tick(7);
             EXPECT_EQ(run.step->bubblesShown, std::vector<std::string>{"H:wantToy"});
         }},
        {"a demand asked by the late timers counts its bubble delay from the next frame",
         [](activities::StepParams&) {},
         [](OptionRun& run) {
             run.tick(7);
             run.step->H.serve();
             run.clip("bubbleH")->gotoAndStop(1);
             run.step->askAfterDemands = true;
             // The ask happens within the first of these frames, after the bubbles have had their
             // turn, so that frame is not counted. The five delay frames are then the 2nd to the
             // 6th, and the bubble comes up one tick later than for an ask made between two
             // frames.
             run.tick(5);
             EXPECT_EQ(run.clip("bubbleH")->currentFrame(), 1);
             run.tick(1);
             EXPECT_EQ(run.clip("bubbleH")->currentFrame(), 2);
         }},
        {"a demand asked once live stays calm until its bubble is live",
         [](activities::StepParams&) {},
         [](OptionRun& run) {
             run.step->firstDemand = "";
             // Goes past the 3rd tick, on which the step's first action is called, so that it
             // cannot come between the two asks below.
             run.tick(4);
             run.step->askHeroine("wantToy");
             EXPECT_FALSE(run.step->H.isCalm()) << "a plain ask frets at once";
             run.step->ask(run.step->H, "wantToy", {.at = {200, 150, false}, .calmUntilLive = true});
             EXPECT_TRUE(run.step->H.isCalm());
             EXPECT_TRUE(run.step->H.bubbleAsked());
         }},
        {"a pick at the pointer stays on the finger after a wrong drop",
         [](activities::StepParams&) {},
         [](OptionRun& run) {
             run.tick(7);
             ASSERT_TRUE(run.tap("toy"));
             run.step->pickAtPointer("Dtoy");
             run.sounds();
             run.tapAt(500, 100);
             // Longer than the 12 ticks a fly-back takes, so a prop that had been sent home would
             // have left the finger by now.
             run.tick(20);
             EXPECT_TRUE(run.step->carrying("Dtoy"));
             EXPECT_EQ(run.clip("Dtoy")->x, 500);
             EXPECT_FALSE(ActivityRun::has(run.sounds(), "play:DropSound"));
         }},
        {"a pick that flies home takes even a character home at a missed drop",
         [](activities::StepParams&) {},
         [](OptionRun& run) {
             run.step->taps()[2].flyBack = activities::FlyBack::Home;
             run.tick(7);
             run.step->askHeroine("moveMe");
             run.tick(5);
             ASSERT_TRUE(run.tap("heroine"));
             run.tapAt(700, 450);
             EXPECT_TRUE(run.step->snappingBack());
             // The flight takes 12 ticks: after 11 the proxy is within 5 of its home, and on the
             // 12th it is let go.
             run.tick(11);
             EXPECT_NEAR(run.clip("Dheroine")->x, run.find("heroine")->x, 5);
             run.tick(1);
             EXPECT_FALSE(run.step->carried());
         }},
        {"a pick that flies to a point takes the prop there, and then its home shows again",
         [](activities::StepParams&) {},
         [](OptionRun& run) {
             run.step->taps().front().flyBack = activities::FlyBack::ToPoint;
             run.step->taps().front().flyBackTo = {120, 420};
             run.tick(7);
             ASSERT_TRUE(run.tap("toy"));
             run.tapAt(500, 100);
             run.tick(11);
             EXPECT_NEAR(run.clip("Dtoy")->x, 120, 5);
             EXPECT_NEAR(run.clip("Dtoy")->y, 420, 5);
             // The proxy flies to the point, but the toy in the scene stays hidden until the
             // flight is over, so the two are not seen together.
             EXPECT_FALSE(run.find("toy")->visible);
             run.tick(1);
             EXPECT_FALSE(run.step->carried());
             EXPECT_TRUE(run.find("toy")->visible);
         }},
        {"a pick that stays keeps a prop on the finger at a missed drop",
         [](activities::StepParams&) {},
         [](OptionRun& run) {
             run.step->taps().front().flyBack = activities::FlyBack::Stays;
             run.tick(7);
             ASSERT_TRUE(run.tap("toy"));
             run.sounds();
             run.tapAt(500, 100);
             EXPECT_FALSE(run.step->snappingBack());
             EXPECT_TRUE(run.step->carrying("Dtoy"));
             EXPECT_TRUE(run.sounds().empty()) << "no fly-back sound, no reaction";
             // The missed drop must leave the pick fully usable: the same carried toy can still be
             // served at the right place without a new pick.
             run.tapIn("dropArea");
             EXPECT_EQ(run.step->servedLog, std::vector<std::string>{"toy"});
         }},
        {"ordered slots: the first listed slot under the finger that fits takes the drop",
         [](activities::StepParams&) {},
         [](OptionRun& run) {
             // The pet is moved onto the drop area so that one press has both slots under it, and
             // the choice between them rests on the list and on fits.
             platform::Node* pet = run.find("pet");
             pet->x = run.find("dropArea")->x;
             pet->y = run.find("dropArea")->y;
             auto& drop = run.step->drops().front();
             drop.area = "";
             struct Order {
                 std::vector<std::string> slots;
                 bool petFits;
                 std::string takes;
             };
             // With both slots fitting, the order of the list decides: the pet wins when it is
             // first and the drop area when the list is turned round. In the third round the pet
             // is first but refuses, so the search goes on to the drop area.
             for (const Order& o : {Order{{"pet", "dropArea"}, true, "pet"}, Order{{"dropArea", "pet"}, true, "dropArea"},
                                    Order{{"pet", "dropArea"}, false, "dropArea"}}) {
                 drop.slots = o.slots;
                 // Refers to the row of the current round, so it has to be set anew in each round
                 // before the drop.
                 drop.fits = [&o](platform::Clip& place) { return o.petFits || place.name != "pet"; };
                 // In the first round these ticks bring the step to its opening bubble. The ask
                 // and the six ticks after it then give each round a demand of its own, as the
                 // drop of the round before has used up the last one.
                 run.tick(7);
                 run.step->askHeroine("wantToy");
                 run.tick(6);
                 ASSERT_TRUE(run.tap("toy"));
                 run.tapIn("dropArea");
                 EXPECT_FALSE(run.step->carried());
                 EXPECT_EQ(run.step->droppedOn(), o.takes);
                 // The drop leaves the toy hidden; it has to show again before the next round can
                 // tap it.
                 run.find("toy")->visible = true;
             }
         }},
        {"a drop that keeps carrying leaves the proxy on the finger for the next place",
         [](activities::StepParams&) {},
         [](OptionRun& run) {
             run.step->drops().front().keepsCarrying = true;
             run.tick(7);
             ASSERT_TRUE(run.tap("toy"));
             run.tapIn("dropArea");
             EXPECT_EQ(run.step->servedLog, std::vector<std::string>{"toy"});
             EXPECT_TRUE(run.step->carrying("Dtoy"));
             // Checks the runtime's pointer as well as the step: the proxy must still be the clip
             // being dragged, not just be remembered as carried.
             EXPECT_EQ(run.rt.pointer().dragged(), run.clip("Dtoy"));
         }},
        {"a quiet fly-back sends the prop home without the missed-drop sound or reaction",
         [](activities::StepParams&) {},
         [](OptionRun& run) {
             run.tick(7);
             ASSERT_TRUE(run.tap("toy"));
             run.sounds();
             run.step->flyBackQuietly();
             EXPECT_TRUE(run.step->snappingBack());
             EXPECT_TRUE(run.sounds().empty());
             EXPECT_EQ(run.label("heroine"), "normal");
             // The quiet flight lasts as long as the ordinary one, 12 ticks, and ends the same
             // way, with the proxy gone and the toy showing.
             run.tick(12);
             EXPECT_FALSE(run.step->carried());
             EXPECT_TRUE(run.find("toy")->visible);
         }},
        {"a gate that holds only the picks lets the top bar through; every press is named",
         [](activities::StepParams& p) { p.gate = activities::GateHolds::Picks; },
         [](OptionRun& run) {
             run.tick(3);
             ASSERT_TRUE(run.tap("toy"));
             EXPECT_EQ(run.step->pressedName(), "toy");
             EXPECT_FALSE(run.step->carried());
             ASSERT_TRUE(run.tap("container/BtnSetting"));
             EXPECT_EQ(run.clip("container/BtnSetting")->currentFrame(), 2);
         }},
        {"a silent pick of a prop plays no pick key",
         [](activities::StepParams&) {},
         [](OptionRun& run) {
             run.tick(7);
             // Set after the step has started and still obeyed, since the row is read when the
             // press comes.
             run.step->taps().front().silent = true;
             run.sounds();
             ASSERT_TRUE(run.tap("toy"));
             EXPECT_TRUE(run.step->carrying("Dtoy"));
             EXPECT_FALSE(ActivityRun::has(run.sounds(), "play:ClickSound"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        activities::StepParams p = TestStep::params();
        // The options must be set before the run is built, because the step gets its own copy of
        // them when it is created.
        c.set(p);
        OptionRun run(p);
        c.check(run);
    }
}

TEST(EngineOptions, TheHappyPauseEndsAtTheFirstRowWhoseFigureShowsItsLabel) {
    activities::StepParams p = TestStep::params();
    p.happyWait = 50;
    p.happyEndingsWait = true;
    OptionRun run(p);
    OptionStep& step = *run.step;
    run.tick(7);
    std::vector<std::string> ran;
    // The order of the rows matters: further down both figures match at once, and then the upper
    // row alone may act.
    step.happyEndings = {
        {{"pet"}, "sleep", [&] { ran.push_back("pet asleep"); }},
        {{"heroine"}, "happy", [&] { ran.push_back("heroine happy"); }},
    };
    step.to("heroine", "normal");
    // Takes the heroine's channel out of its calm state, so that the calm found at the end is the
    // work of the ending.
    step.H.resumeWaiting();
    step.beginHappyPause();
    run.tick(49);
    EXPECT_TRUE(ran.empty());
    // At 50 frames no row matches: the pause goes on and tries again each frame.
    run.tick(10);
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(step.inHappyPause());
    step.to("heroine", "happy");
    // One frame is enough, because the count is already past 50 and the table is tried on each
    // frame from then on.
    step.to("pet", "sleep");
    run.tick(1);
    EXPECT_EQ(ran, std::vector<std::string>{"pet asleep"});
    EXPECT_FALSE(step.inHappyPause());
    // The count is back at zero, so a later happy pause would have its full 50 frames again.
    EXPECT_EQ(step.happyFrames(), 0);
    EXPECT_TRUE(step.H.isCalm()) << "the first channel is calm again";
    EXPECT_EQ(run.level->levelUps, 0) << "a table of endings never hands the level on by itself";
}

}  // namespace
