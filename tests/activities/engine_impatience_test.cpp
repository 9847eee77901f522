// Bubbles, the guiding hand, the impatience ladders, the mood-sound
// clean-up and what a pause freezes.

#include <gtest/gtest.h>

#include "activities/support/test_step.hpp"

using namespace activitytest;

namespace {

struct Waiting : ::testing::Test {
    EngineRun run;
    void SetUp() override {
        run.untilLive();
        run.sounds();
    }
    // Live frames counted so far: the frame the bubble went live was the first.
    int live = 1;
    void liveFrames(int n) {
        run.tick(n);
        live += n;
    }
    std::vector<std::string> plays() {
        std::vector<std::string> out;
        for (const auto& e : run.sounds())
            if (e.starts_with("play:")) out.push_back(e);
        return out;
    }
};

TEST_F(Waiting, TheHeroinesLadderStepsEveryFiftyLiveFramesFromThe51st) {
    struct Stage {
        int liveFrame;
        std::string label;
        std::string sound;
    };
    for (const Stage& s : {Stage{51, "watch", "play:WatchSound"}, Stage{101, "tense", "play:TensedSound"},
                           Stage{151, "sobbing", "play:sobbingSound"}, Stage{201, "tense", "play:TensedSound"},
                           Stage{251, "sobbing", "play:sobbingSound"}}) {
        SCOPED_TRACE(s.liveFrame);
        liveFrames(s.liveFrame - 1 - live);
        std::string before = run.label("heroine");
        run.sounds();
        liveFrames(1);
        EXPECT_NE(before, s.label) << "one frame early";
        EXPECT_EQ(run.label("heroine"), s.label);
        auto p = plays();
        EXPECT_TRUE(ActivityRun::has(p, s.sound));
    }
}

TEST_F(Waiting, AFigureInAPoseFamilyWalksItsFramesForwardThenBack) {
    // Asked again while the bubble is still live: the count starts afresh.
    run.step->askHeroine("wantToy", "ExpNormalSit");
    std::vector<std::string> seen;
    run.tick(51);
    seen.push_back(run.label("heroine"));
    for (int i = 0; i < 4; ++i) {
        run.tick(50);
        seen.push_back(run.label("heroine"));
    }
    EXPECT_EQ(seen[0], "ExpWatchSit");
    EXPECT_EQ(seen[1], "ExpTenseSit");
    EXPECT_EQ(seen[2], "ExpSobbingSit");
    EXPECT_EQ(seen[3], "ExpTenseSit");
    EXPECT_EQ(seen[4], "ExpSobbingSit");
}

TEST_F(Waiting, ThePetsLadderGoesWatchTenseWatchWithKeysInItsName) {
    run.step->H.isWaiting = true;
    run.step->askPet("wantBall");
    run.tick(5);
    ASSERT_TRUE(run.step->isLive(run.step->P));
    std::vector<std::pair<std::string, std::string>> steps;
    run.sounds();
    for (int i = 0; i < 4; ++i) {
        run.tick(50);
        auto p = plays();
        steps.emplace_back(run.label("pet"), p.empty() ? "" : p.back());
    }
    EXPECT_EQ(steps[0], std::make_pair(std::string("watch"), std::string("play:CatWatch_Marshlet")));
    EXPECT_EQ(steps[1], std::make_pair(std::string("tense"), std::string("play:CatGrrSound_Marshlet")));
    EXPECT_EQ(steps[2], std::make_pair(std::string("watch"), std::string("play:CatWatch_Marshlet")));
    EXPECT_EQ(steps[3], std::make_pair(std::string("tense"), std::string("play:CatGrrSound_Marshlet")));
}

TEST_F(Waiting, ALabelOutsideTheLadderStaysButTheCountRestarts) {
    run.step->to("heroine", "happy");
    liveFrames(60);
    EXPECT_EQ(run.label("heroine"), "happy");
    EXPECT_EQ(run.step->H.waitingTime, 11) << "stepped (and restarted) on the 51st live frame";
}

TEST_F(Waiting, NoImpatienceWithoutAFigureOrOnceTheBubbleIsBackAtRest) {
    run.step->H.figure = platform::NodeRef();
    liveFrames(120);
    EXPECT_EQ(run.step->H.waitingTime, 1) << "the count stands still without a figure";
    run.step->setFigure(run.step->H, run.clip("heroine"));
    run.clip("bubbleH")->gotoAndStop(1);
    liveFrames(120);
    EXPECT_EQ(run.label("heroine"), "normal");
}

TEST_F(Waiting, AMoodSoundStopsTheFrameAfterTheFigureLeavesThatMood) {
    run.step->to("heroine", "sobbing");
    run.board.soundController->playSound(S::SOUND_SOB);
    run.tick(1);
    EXPECT_FALSE(ActivityRun::has(run.sounds(), "stop:sobbingSound")) << "it plays while she sobs";
    run.step->to("heroine", "normal");
    run.tick(1);
    EXPECT_TRUE(ActivityRun::has(run.sounds(), "stop:sobbingSound"));
}

TEST_F(Waiting, TheHandPointsWhenLiveAtThePickAndGoesAwayAtTheDrop) {
    EXPECT_EQ(run.clip("hand")->currentFrame(), 2);
    ASSERT_TRUE(run.tap("toy"));
    EXPECT_EQ(run.clip("hand")->currentFrame(), 3);
    run.tapIn("dropArea");
    EXPECT_EQ(run.clip("hand")->currentFrame(), 1);
}

TEST_F(Waiting, ANewDemandWaitsForItsBubbleToComeBackToRest) {
    run.step->askHeroine("moveMe");
    run.tick(20);
    EXPECT_EQ(run.clip("bubbleH/hint")->currentLabel(), "wantToy") << "the live bubble keeps its demand";
    run.clip("bubbleH")->gotoAndStop(1);
    run.tick(4);
    EXPECT_EQ(run.clip("bubbleH")->currentFrame(), 1);
    run.tick(1);
    EXPECT_EQ(run.label("bubbleH"), "canAct");
    EXPECT_EQ(run.clip("bubbleH/hint")->currentLabel(), "moveMe");
}

TEST_F(Waiting, APauseFreezesEveryCounterWhileTheClipsPlayOn) {
    liveFrames(30);
    const int waited = run.step->H.waitingTime;
    run.step->askPet("wantBall");
    platform::Clip* dropDown = run.clip("container/BtnSetting");
    ASSERT_TRUE(run.tap("container/BtnSetting"));
    ASSERT_EQ(dropDown->currentFrame(), 2);
    run.board.Paused = true;
    run.tick(1);
    EXPECT_EQ(dropDown->currentFrame(), 1) << "the drop-down closes";
    EXPECT_DOUBLE_EQ(run.clip("bigHand")->x, activities::kPausedHandX);
    run.step->to("pet", "normal");
    platform::Clip* hint = run.clip("bubbleP/hint");
    hint->gotoAndPlay(2);  // a clip that plays
    run.tick(2);
    EXPECT_EQ(hint->currentFrame(), 4) << "clips play on under the pause";
    run.tick(198);
    EXPECT_EQ(run.step->H.waitingTime, waited);
    EXPECT_EQ(run.step->P.bubbleCnt, 0);
    EXPECT_EQ(run.clip("bubbleP")->currentFrame(), 1) << "no bubble shows";
    EXPECT_EQ(run.label("heroine"), "normal");

    run.board.Paused = false;
    run.tick(1);
    EXPECT_EQ(run.step->H.waitingTime, waited + 1) << "the count goes on where it stopped";
    EXPECT_EQ(run.step->P.bubbleCnt, 1);
}

TEST(EnginePause, AStepThatKeepsItsSettingsOpenStillParksTheHand) {
    activities::StepParams p = TestStep::params();
    p.pauseClosesDropDown = false;
    EngineRun run(p);
    run.untilLive();
    ASSERT_TRUE(run.tap("container/BtnSetting"));
    run.board.Paused = true;
    run.tick(1);
    EXPECT_EQ(run.clip("container/BtnSetting")->currentFrame(), 2);
    EXPECT_DOUBLE_EQ(run.clip("bigHand")->x, activities::kPausedHandX);
}

TEST_F(Waiting, OnceHandedOnNothingCountsAnyMore) {
    run.step->handOn();
    const int waited = run.step->H.waitingTime;
    run.tick(100);
    EXPECT_EQ(run.step->H.waitingTime, waited);
}

}  // namespace
