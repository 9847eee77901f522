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

// A level can hand on without saving and with a fanfare that the taking
// down of the step must not cut.
TEST(HandOffSettings, TheFanfareComesOnceEveryEffectHasStopped) {
    activities::StepParams p = TestStep::params();
    p.levelUpSaves = false;
    p.levelUpSound = S::SOUND_DIAMONDS;
    EngineRun run(p);
    run.untilLive();
    run.board.soundController->playSound(S::SOUND_LAUGH);
    run.sounds();
    run.step->to("heroine", "happy");
    run.step->beHappy();
    run.tick(40);
    ASSERT_EQ(run.level->levelUps, 1);
    auto events = run.sounds();
    auto stop = std::find(events.begin(), events.end(), "stop:LaughSound");
    auto fanfare = std::find(events.begin(), events.end(), "play:DiamondsAdded_Level1");
    ASSERT_NE(fanfare, events.end());
    EXPECT_LT(stop, fanfare) << "the fanfare comes after every effect has stopped";
}

// With a table of endings the pause ends at its count: the first ending
// whose figure shows its label acts, and a pause that finds none just ends.
TEST_F(HandOff, ATableOfEndingsEndsThePauseAtItsCountWithTheFirstMatch) {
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
        EXPECT_FALSE(run.step->isHappy);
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

TEST_F(HandOff, AfterTheHandOffNoPressPicksAndNothingCounts) {
    activities::ActivityStep& step = *run.step;
    step.endGame = true;
    ASSERT_TRUE(run.tap("toy"));
    EXPECT_FALSE(step.carried()) << "no pick after the end";
}

TEST_F(HandOff, APausedLevelHoldsTheHappyCount) {
    run.step->to("heroine", "happy");
    run.step->beHappy();
    run.tick(20);
    run.board.Paused = true;
    run.tick(100);
    EXPECT_EQ(run.step->happyCnt, 20);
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
