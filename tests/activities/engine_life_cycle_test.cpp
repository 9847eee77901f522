// The engine's start, its listeners and its teardown.

#include <gtest/gtest.h>

#include "activities/support/test_step.hpp"

using namespace activitytest;

namespace {

TEST(EngineStart, FirstDemandAfterThreeFramesAndItsBubbleLiveOnTheSeventh) {
    EngineRun run;
    platform::Clip* bubble = run.clip("bubbleH");
    run.tick(2);
    EXPECT_EQ(run.step->firstActions, 0);
    run.tick(1);
    EXPECT_EQ(run.step->firstActions, 1) << "the first demand comes on the 3rd tick";
    // Tick 3 is itself the first of the five delay frames 3, 4, 5, 6 and 7, so three ticks later
    // the bubble still rests and the seventh tick brings it up.
    run.tick(3);
    EXPECT_EQ(bubble->currentFrame(), 1) << "the bubble delay counts from that same tick";
    run.tick(1);
    EXPECT_EQ(bubble->currentLabel(), "canAct");
    EXPECT_EQ(run.clip("bubbleH/hint")->currentLabel(), "wantToy") << "the bubble shows the demand's picture";
    EXPECT_EQ(run.step->liveCalls, 1);
    EXPECT_EQ(run.step->firstActions, 1) << "the first demand is asked once";
    EXPECT_TRUE(run.rt.takeErrors().empty());
}

TEST(EngineStart, EveryPressIsIgnoredUntilTheFirstBubbleIsLiveTopBarIncluded) {
    EngineRun run;
    // Stops one frame before the bubble is live. The asserts on the taps make sure the buttons
    // were really hit, so it is the closed gate that swallows the presses.
    run.tick(6);
    ASSERT_TRUE(run.tap("BtnSetting"));
    ASSERT_TRUE(run.tap("BtnHome"));
    EXPECT_EQ(run.clip("container/BtnSetting")->currentFrame(), 1);
    EXPECT_TRUE(run.level->left.empty());
    EXPECT_TRUE(run.sounds().empty());
    EXPECT_EQ(run.step->pressedName(), "BtnHome") << "a press at the closed gate is named, and does nothing more";

    run.tick(1);
    ASSERT_TRUE(run.tap("BtnSetting"));
    EXPECT_EQ(run.clip("container/BtnSetting")->currentFrame(), 2);
    EXPECT_TRUE(ActivityRun::has(run.sounds(), "play:SelectionSound"));
}

TEST(EngineStart, WithTheGateBeforeThePicksTheTopBarWorksBeforeTheFirstBubble) {
    activities::StepParams p = TestStep::params();
    p.gate = activities::GateHolds::Picks;
    EngineRun run(p);
    run.tick(3);
    ASSERT_TRUE(run.tap("container/BtnSetting"));
    EXPECT_EQ(run.clip("container/BtnSetting")->currentFrame(), 2);
    EXPECT_EQ(run.step->pressedName(), "BtnSetting");
    run.step->to("heroine", "normal");
    // No tick runs from here to the tap, so the engine has no frame in which to notice the live
    // bubble and open the gate.
    run.clip("bubbleH")->gotoAndStop(2);  // live, with the gate still closed
    run.step->holdPicks();
    ASSERT_TRUE(run.tap("toy"));
    EXPECT_FALSE(run.step->carried()) << "the picks still wait for the gate";
}

TEST(EngineStart, InitCountsTheCoinCounterAndPutsTheSceneInPlace) {
    // No tick runs in this test, so whatever is checked here was done while the step was being
    // started.
    EngineRun run;
    EXPECT_EQ(run.clip("diamondMc")->currentFrame(), 2);
    EXPECT_FALSE(run.clip("dropArea")->mouseEnabled);
    EXPECT_EQ(run.step->picksAllowed(), false);
    EXPECT_TRUE(run.step->firstDemandPending());
}

TEST(EngineListeners, AddedOnceAndAllGoneAfterTheLevelTakesTheStepDown) {
    activities::StepParams p = TestStep::params();
    p.tracesStrokes = true;
    EngineRun run(p);
    EXPECT_TRUE(run.step->hasEventListener(platform::EventType::MouseUp)) << "a step that follows strokes";
    run.step->init();  // a second start adds nothing twice
    run.untilLive();
    ASSERT_TRUE(run.tap("toy"));
    EXPECT_TRUE(run.step->carrying("Dtoy"));
    EXPECT_EQ(run.sounds(), std::vector<std::string>{"play:ClickSound"}) << "one press handler, one click";

    // Taken before the teardown: the plain pointer below is good only up to the safe point, where
    // the step is destroyed. After that the reference is what can still be asked.
    platform::NodeRef stepRef = run.step->ref();
    TestStep* step = run.step;
    // Run as a handler, so the step is unhooked at once but its destruction waits for the safe
    // point. The checks in between call into the step and rely on that.
    run.rt.runHandler([&] { run.level->clearGraphics(); });
    EXPECT_EQ(step->parent(), nullptr);
    for (auto type : {platform::EventType::MouseDown, platform::EventType::MouseMove, platform::EventType::MouseOut,
                      platform::EventType::MouseUp})
        EXPECT_FALSE(step->hasEventListener(type));
    // The frame listener is looked up by object and method together, so the pointer is given as
    // the class whose onEnter is named.
    EXPECT_FALSE(run.rt.hasEnterFrame(static_cast<activities::ActivityStep*>(step), &activities::ActivityStep::onEnter));
    run.rt.safePoint();
    EXPECT_FALSE(stepRef.alive());
    run.tick(5);  // nothing of the step runs any more
    EXPECT_TRUE(run.rt.takeErrors().empty());
}

TEST(EngineListeners, TearingDownStopsEverySoundOfTheLevel) {
    EngineRun run;
    run.untilLive();
    run.board.soundController->playSound(S::SOUND_LAUGH);
    run.board.soundController->playMusic(S::MUSIC_INGAME1);
    run.sounds();
    // A plain teardown silences the music as well as the effects, unlike the hand-off to the
    // level-complete screen, which lets the music play on.
    run.rt.runHandler([&] { run.level->clearGraphics(); });
    auto events = run.sounds();
    EXPECT_TRUE(ActivityRun::has(events, "stop:LaughSound"));
    EXPECT_TRUE(ActivityRun::has(events, "stop:IngameSound1"));
}

// A step that marks the host before Home leaves the level, as a level may.
class MarksBeforeHome : public TestStep {
public:
    // Notes the screens already left at each call.
    explicit MarksBeforeHome(std::vector<std::size_t>& calls) : calls_(calls) {}

protected:
    // Stores how many screens had been left when the hook ran; a 0 shows that it came before the
    // level was left.
    void beforeHome() override { calls_.push_back(dynamic_cast<StandInLevel*>(controller())->left.size()); }

private:
    std::vector<std::size_t>& calls_;
};

TEST(EngineHome, TheHookBeforeHomeRunsOnceJustBeforeTheLevelIsLeftAndOnlyThen) {
    struct Case {
        const char* name;
        int ticks;          // 6: the gate is still closed
        bool carrying;
        std::vector<std::size_t> calls;
    } cases[] = {{"Home taken", 7, false, {0}}, {"the gate closed", 6, false, {}}, {"a prop in hand", 7, true, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before run and so destroyed after it, because the step that run owns writes
        // through a reference to this list.
        std::vector<std::size_t> calls;
        ActivityRun run;
        run.loadArt(fixturesFolder() / "activity_engine.json");
        bindTestStep(run.rt.classes());
        // Has to follow bindTestStep, which binds the same name: the later binding makes the name
        // TestStep create the marking step.
        run.rt.classes().bind("TestStep",
                              {[&calls] { return std::unique_ptr<platform::Clip>(new MarksBeforeHome(calls)); }, {}});
        run.start<MarksBeforeHome>("TestStep");
        run.tick(c.ticks);
        if (c.carrying) {
            ASSERT_TRUE(run.tap("toy"));
        }
        ASSERT_TRUE(run.tap("BtnHome"));
        // One entry per hook call against one per screen left: 1 and 1 when Home is taken, 0 and 0
        // when the closed gate or the carried prop blocks it.
        EXPECT_EQ(run.level->left.size(), c.calls.size()) << "Home is taken only where the hook ran";
        EXPECT_EQ(calls, c.calls);
    }
}

}  // namespace
