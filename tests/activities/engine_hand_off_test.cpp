// The happy pause after the last success and the hand-off to the
// level-complete screen; the coin counter.

#include <gtest/gtest.h>

#include "activities/support/test_step.hpp"

using namespace activitytest;

namespace {

struct HandOff : ::testing::Test {
    EngineRun run;
    void SetUp() override {
        run.untilLive();
        run.board.soundController->playMusic(S::MUSIC_INGAME1);
        run.board.soundController->playSound(S::SOUND_LAUGH);
        run.sounds();
    }
};

TEST_F(HandOff, TheLevelIsHandedOnAfterFortyHappyFramesAtTheLastLabel) {
    run.step->to("heroine", "happy");
    run.step->beHappy();
    run.tick(39);
    EXPECT_EQ(run.level->levelUps, 0);
    run.tick(1);
    EXPECT_EQ(run.level->levelUps, 1);
    EXPECT_TRUE(run.level->levelUpSawIsLevelUp) << "isLevelUp is set before the level-complete screen";
    EXPECT_EQ(run.level->container(), nullptr) << "the step is taken down";
    auto events = run.sounds();
    EXPECT_TRUE(ActivityRun::has(events, "stop:LaughSound")) << "every effect stops";
    EXPECT_FALSE(ActivityRun::has(events, "stop:IngameSound1")) << "the music plays on";
    EXPECT_TRUE(run.rt.stage().pointerShown);
    run.tick(10);
    EXPECT_EQ(run.level->levelUps, 1) << "once";
}

// Each hand-off setting, one row: the sounds heard up to the moment the
// level-complete screen is asked for (the step still standing), the sounds
// after it, and what the coin counters show.
TEST(HandOffSettings, EachSettingShapesTheHandOff) {
    using activities::LevelUpScore;
    using activities::StepParams;
    using Events = std::vector<std::string>;
    struct Case {
        const char* name;
        std::function<void(StepParams&)> set;
        Events before;  // up to the level-complete screen
        Events after;
        int scoreRefreshes = 0;
        bool counterOnTop = false;
    } cases[] = {
        {"every effect stops", [](StepParams&) {}, {"stop:ClapSound", "stop:LaughSound"}, {}},
        {"a loop first", [](StepParams& p) { p.levelUpStopsFirst = {S::SOUND_LAUGH}; },
         {"stop:LaughSound", "stop:ClapSound"}, {}},
        {"the laugh sounds on", [](StepParams& p) { p.levelUpStopsEffects = false; }, {},
         {"stop:ClapSound", "stop:LaughSound"}},
        {"a fanfare that the taking down does not cut", [](StepParams& p) { p.levelUpSound = S::SOUND_DIAMONDS; },
         {"stop:ClapSound", "stop:LaughSound"}, {"play:DiamondsAdded_Level1"}},
        {"the level's counter", [](StepParams& p) { p.levelUpScore = LevelUpScore::LevelCounter; },
         {"stop:ClapSound", "stop:LaughSound"}, {}, 1},
        {"the step's counter on top", [](StepParams& p) { p.levelUpScore = LevelUpScore::CounterOnTop; },
         {"stop:ClapSound", "stop:LaughSound"}, {}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StepParams p = TestStep::params();
        c.set(p);
        EngineRun run(p);
        run.untilLive();
        run.board.soundController->playSound(S::SOUND_LAUGH);
        run.board.soundController->playSound(S::SOUND_CLAP);
        run.sounds();
        Events before;
        bool counterOnTop = false;
        run.level->atLevelUp = [&] {
            before = run.sounds();
            const platform::Node* top = run.step->childAt(run.step->numChildren() - 1);
            counterOnTop = top->name == "diamondMc" && run.step->partBelow("diamondMc")->currentFrame() == 2;
        };
        run.step->to("heroine", "happy");
        run.step->beHappy();
        run.tick(40);
        ASSERT_EQ(run.level->levelUps, 1);
        EXPECT_EQ(before, c.before);
        EXPECT_EQ(run.sounds(), c.after);
        EXPECT_EQ(run.level->scoreRefreshes, c.scoreRefreshes);
        EXPECT_EQ(counterOnTop, c.counterOnTop);
    }
}

// Without happyEndingsWait the pause ends at its count: the first ending
// whose figure shows its label acts, and a pause that finds none just ends.
TEST(HappyEndings, WithoutWaitingThePauseEndsAtItsCountWithTheFirstMatch) {
    activities::StepParams p = TestStep::params();
    p.happyEndingsWait = false;
    EngineRun run(p);
    run.untilLive();
    std::vector<std::string> ran;
    run.step->endings() = {{{"pet", "heroine"}, "happy", [&] { ran.push_back("happy"); }},
                           {{"heroine"}, "normal", [&] { ran.push_back("normal"); }},
                           {{"heroine"}, "happy", [&] { ran.push_back("second"); }}};
    struct Case {
        const char* label;
        std::vector<std::string> ran;
    } cases[] = {{"happy", {"happy"}}, {"normal", {"normal"}}, {"watch", {}}};
    run.step->H.pauseWaiting();  // no impatience moves the heroine meanwhile
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ran.clear();
        run.step->to("heroine", c.label);
        run.step->beHappy();
        run.tick(39);
        EXPECT_TRUE(ran.empty());
        run.tick(1);
        EXPECT_EQ(ran, c.ran);
        EXPECT_FALSE(run.step->inHappyPause());
        EXPECT_EQ(run.level->levelUps, 0) << "the endings replace the hand-off";
    }
}

TEST_F(HandOff, TheHandOffWaitsForTheHeroinesLastLabelHoweverLongTheCount) {
    run.step->to("heroine", "normal");
    run.step->beHappy();
    run.tick(300);
    EXPECT_EQ(run.level->levelUps, 0);
    run.step->to("heroine", "happy");
    run.tick(1);
    EXPECT_EQ(run.level->levelUps, 1);
}

// From the moment the hand-off starts, while the step still stands.
TEST_F(HandOff, AfterTheHandOffNoPressPicksAndNothingCounts) {
    activities::ActivityStep& step = *run.step;
    bool picked = true;
    run.level->atLevelUp = [&] {
        ASSERT_TRUE(step.finished());
        step.attachDragObject(run.step->taps().front());
        picked = step.carried() != nullptr;
    };
    run.step->to("heroine", "happy");
    run.step->beHappy();
    run.tick(40);
    ASSERT_EQ(run.level->levelUps, 1);
    EXPECT_FALSE(picked) << "no pick after the end";
}

TEST_F(HandOff, APausedLevelHoldsTheHappyCount) {
    run.step->to("heroine", "happy");
    run.step->beHappy();
    run.tick(20);
    run.board.Paused = true;
    run.tick(100);
    EXPECT_EQ(run.step->happyFrames(), 20);
    run.board.Paused = false;
    run.tick(20);
    EXPECT_EQ(run.level->levelUps, 1);
}

// A story whose own timer hands the step back to the level (a mini-game
// that asks for the next visit) takes the step down in the middle of its
// frame, perhaps with a prop still on the finger: the rest of that frame
// must leave the taken-down step alone.
class HandsBackInItsTimer : public TestStep {
public:
    using TestStep::TestStep;
    bool handBack = false;

protected:
    void storyTimers() override {
        if (!handBack) return;
        handBack = false;
        if (auto* level = dynamic_cast<StandInLevel*>(controller())) level->loadNextSWF("welcome");
    }
};

TEST(HandOffFromAStoryTimer, TheFrameEndsQuietlyWithAPropStillCarried) {
    ActivityRun run;
    run.loadArt(fixturesFolder() / "activity_engine.json");
    bindTestStep(run.rt.classes());
    run.rt.classes().bind("TestStep", {[] { return std::unique_ptr<platform::Clip>(new HandsBackInItsTimer()); }, {}});
    auto* step = run.start<HandsBackInItsTimer>("TestStep");
    run.tick(7);
    ASSERT_TRUE(run.tap("toy"));
    ASSERT_TRUE(step->carried());
    run.rt.takeErrors();
    step->handBack = true;
    run.tick(3);
    EXPECT_EQ(run.level->left, std::vector<std::string>{"welcome"});
    EXPECT_EQ(run.level->container(), nullptr) << "the step is taken down";
    EXPECT_EQ(run.rt.takeErrors(), std::vector<std::string>{});
}

}  // namespace
