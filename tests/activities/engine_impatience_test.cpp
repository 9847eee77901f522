// Bubbles, the guiding hand, the impatience ladders, the mood-sound
// clean-up, what a pause freezes and the options of asking a demand.

#include <gtest/gtest.h>

#include <functional>

#include "activities/support/test_step.hpp"

using namespace activitytest;

namespace {

// Starts a test on the frame the heroine's bubble goes live, with the sound log already read out,
// so that later reads hold just what the test itself causes. A test that counts in live frames has
// to move time through liveFrames, because run.tick leaves the live counter behind.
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
    // Reading the log empties it, so the stop events filtered out here are gone for a later check.
    std::vector<std::string> plays() {
        std::vector<std::string> out;
        for (const auto& e : run.sounds())
            if (e.starts_with("play:")) out.push_back(e);
        return out;
    }
};

// The step comes when the count reaches 51, and that same frame is the first of the next count, so
// the rungs lie 50 frames apart: 51, 101, 151. After the first sobbing the ladder swings between
// tense and sobbing and does not return to watch.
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
        // Stops one frame short of the rung. For the first stage 51 - 1 - 1 gives 49 ticks and
        // live becomes 50; for the second 101 - 1 - 51 gives 49 again. The single frame after it
        // must then make the change.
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
    // 51 ticks, where the fixture's own wait needs 50: the new ask puts the count back to zero,
    // while the fixture starts with one live frame already counted.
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
    // Without this the heroine would take her own rungs during the same stretches and put her
    // sounds into the log that is read for the pet.
    run.step->H.pauseWaiting();
    run.step->askPet("wantBall");
    // The bubble comes up on the fifth tick and that frame already counts as one, so 50 more ticks
    // bring the pet to its 51st.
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
    // The first live frame and the 60 above make 61. The count went back to one on the 51st, and
    // the ten frames after it give 11.
    EXPECT_EQ(run.step->H.waited(), 11) << "stepped (and restarted) on the 51st live frame";
}

TEST_F(Waiting, NoImpatienceWithoutAFigureOrOnceTheBubbleIsBackAtRest) {
    run.step->setFigure(run.step->H, static_cast<platform::Clip*>(nullptr));
    liveFrames(120);
    EXPECT_EQ(run.step->H.waited(), 1) << "the count stands still without a figure";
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

// The frame on which she goes from sobbing back to tense: with the clean-up
// first (the engine's order) the sob stops one frame late; a step that stops
// its loop sounds after the impatience stops it on that same frame.
TEST(EngineMoodSounds, TheCleanUpAfterTheImpatienceStopsTheSobOnTheFrameSheTurnsTense) {
    // Both orders run the same climb. A clean-up that comes first looks at her label before the
    // ladder changes it, still finds sobbing and leaves the sob for the next frame; one that comes
    // last already finds tense.
    for (bool after : {false, true}) {
        SCOPED_TRACE(after ? "after the impatience" : "first");
        activities::StepParams p = TestStep::params();
        p.loopSoundsAfterImpatience = after;
        EngineRun run(p);
        run.untilLive();
        // She needs 150 ticks to start sobbing on the 151st live frame and 50 more to turn tense,
        // so the limits of 200 and 60 leave some room.
        ASSERT_TRUE(run.tickUntil([&] { return run.label("heroine") == "sobbing"; }, 200));
        run.sounds();
        ASSERT_TRUE(run.tickUntil([&] { return run.label("heroine") == "tense"; }, 60));
        // Holds the sounds of the whole sobbing stretch, from the frame after she began to sob up
        // to the turning frame, not those of one frame.
        const auto turned = run.sounds();
        EXPECT_TRUE(ActivityRun::has(turned, "play:TensedSound"));
        EXPECT_EQ(ActivityRun::has(turned, "stop:sobbingSound"), after);
        EXPECT_EQ(ActivityRun::has(turned, "stop:TensedSound"), !after) << "the old order stops tense as she enters it";
        run.tick(1);
        EXPECT_EQ(ActivityRun::has(run.sounds(), "stop:sobbingSound"), !after);
    }
}

// The hand's frame follows the stage of the demand: 2 while the bubble is live and nothing is
// held, 3 while the toy is carried, 1 after the drop.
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
    // The delay runs from the return to rest, not from the ask 20 ticks earlier: four ticks at
    // rest show nothing and the fifth brings the new demand up.
    run.tick(4);
    EXPECT_EQ(run.clip("bubbleH")->currentFrame(), 1);
    run.tick(1);
    EXPECT_EQ(run.label("bubbleH"), "canAct");
    EXPECT_EQ(run.clip("bubbleH/hint")->currentLabel(), "moveMe");
}

TEST_F(Waiting, APauseFreezesEveryCounterWhileTheClipsPlayOn) {
    liveFrames(30);
    // 31 by now, one from the fixture and 30 from the call above, so 20 more counted frames would
    // move the heroine to watch.
    const int waited = run.step->H.waited();
    // No tick runs between this ask and the pause, so the pet's bubble delay must still stand at
    // zero when the pause ends.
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
    // With the three ticks above the pause lasts 201 frames, far past both the heroine's next rung
    // and the pet's five-frame bubble delay.
    run.tick(198);
    EXPECT_EQ(run.step->H.waited(), waited);
    EXPECT_EQ(run.step->P.bubbleFrames(), 0);
    EXPECT_EQ(run.clip("bubbleP")->currentFrame(), 1) << "no bubble shows";
    EXPECT_EQ(run.label("heroine"), "normal");

    run.board.Paused = false;
    run.tick(1);
    EXPECT_EQ(run.step->H.waited(), waited + 1) << "the count goes on where it stopped";
    EXPECT_EQ(run.step->P.bubbleFrames(), 1);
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
    const int waited = run.step->H.waited();
    run.tick(100);
    EXPECT_EQ(run.step->H.waited(), waited);
}

TEST_F(Waiting, EachAskOptionChangesOnlyWhatItNames) {
    using activities::AskOptions;
    // A single rung, from normal to happy. The options carry its address and the engine climbs it
    // over later frames, so it has to outlive the ask, which static storage ensures.
    static const activities::MoodLadder toHappy{
        {activities::LabelTest::Is, {"normal"}, activities::MoodMove::ToLabel, "happy", "laugh"}};
    struct Case {
        const char* option;
        AskOptions options;
        std::function<void(EngineRun&)> check;
    };
    const Case cases[] = {
        {"the plain ask: the bubble stays put and the impatience counts at once",
         {},
         [](EngineRun& run) {
             EXPECT_DOUBLE_EQ(run.clip("bubbleH")->x, 200);
             EXPECT_FALSE(run.step->H.isCalm());
             run.clip("bubbleH")->gotoAndStop(1);
             // Five ticks bring the bubble up and the 51st live frame falls on the 55th, so 56 is
             // one past the step.
             run.tick(56);
             EXPECT_EQ(run.label("heroine"), "watch") << "the channel's own ladder";
         }},
        {"a place: the bubble stands there, mirrored and upright",
         {.at = {320, 120, true}},
         [](EngineRun& run) {
             platform::Clip* b = run.clip("bubbleH");
             EXPECT_DOUBLE_EQ(b->x, 320);
             EXPECT_DOUBLE_EQ(b->y, 120);
             EXPECT_DOUBLE_EQ(b->scaleX, -1);
             EXPECT_DOUBLE_EQ(b->scaleY, 1);
         }},
        {"a place keeping the scale: the bubble moves and stays mirrored",
         {.at = {320, 120}, .keepScale = true},
         [](EngineRun& run) {
             EXPECT_DOUBLE_EQ(run.clip("bubbleH")->x, 320);
             EXPECT_DOUBLE_EQ(run.clip("bubbleH")->scaleX, -1) << "mirrored before the ask";
         }},
        {"from rest: the live bubble goes back at once and shows the new demand after the delay",
         {.fromRest = true},
         [](EngineRun& run) {
             // No tick has run yet: the ask itself sends the live bubble to rest, where a plain
             // ask would wait for that to happen.
             EXPECT_EQ(run.clip("bubbleH")->currentFrame(), 1);
             run.tick(5);
             EXPECT_EQ(run.label("bubbleH"), "canAct");
             EXPECT_EQ(run.clip("bubbleH/hint")->currentLabel(), "moveMe");
         }},
        {"calm until live: live or not, nothing frets until the story starts the wait",
         {.calmUntilLive = true},
         [](EngineRun& run) {
             EXPECT_TRUE(run.step->H.isCalm());
             EXPECT_TRUE(run.step->H.bubbleAsked());
             run.clip("bubbleH")->gotoAndStop(1);
             // The bubble is live from the fifth tick, so a running count would take her up two
             // rungs, on the 55th and the 105th tick.
             run.tick(120);
             EXPECT_EQ(run.label("bubbleH"), "canAct");
             EXPECT_EQ(run.label("heroine"), "normal");
         }},
        {"its own ladder: this demand's impatience climbs it, the next demand the channel's again",
         {.impatience = &toHappy},
         [](EngineRun& run) {
             run.tick(51);
             EXPECT_EQ(run.label("heroine"), "happy");
             // This ask must drop the private ladder and also take her off happy, a pose the
             // channel's ladder leaves as it is; otherwise watch could not follow.
             run.step->askHeroine("wantToy");
             run.tick(56);
             EXPECT_EQ(run.label("heroine"), "watch");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        EngineRun fresh;
        fresh.untilLive();
        // Mirrored before the ask, so that a scale kept by the ask can be seen.
        fresh.clip("bubbleH")->scaleX = -1;
        fresh.step->ask(fresh.step->H, "moveMe", c.options);
        c.check(fresh);
    }
}

TEST(EngineMoodLadder, AVariantClimbsTheSameRungsOnTheSuffixedPoses) {
    // The rungs are repeated for the listed suffixes. A suffix is carried over to the target pose,
    // so watchHidden leads to tenseHidden, while the sound key stays that of the bare rung.
    const activities::MoodLadder ladder = activities::withVariants(activities::heroineImpatience(), {"1", "Hidden"});
    struct Row {
        const char* label;
        const char* to;  // "": a frame on or back in its pose family
        const char* key;
    };
    for (const Row& r : {Row{"normal", "watch", "watch"}, Row{"normal1", "watch1", "watch"},
                         Row{"watchHidden", "tenseHidden", "tense"}, Row{"sobbing1", "tense1", "tense"},
                         Row{"lookAtDucksSad1", "tense1", "tense"}, Row{"ExpTenseSit1", "", "sob"}}) {
        SCOPED_TRACE(r.label);
        const activities::MoodStep* step = activities::findMoodStep(ladder, r.label);
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->to, r.to);
        EXPECT_EQ(step->key, r.key);
    }
    EXPECT_EQ(activities::findMoodStep(ladder, "normal2"), nullptr) << "a suffix not asked for";
    EXPECT_EQ(activities::findMoodStep(ladder, "1normal"), nullptr);
}

TEST(EngineMoodLadder, RowsPutFirstOverrideTheLadderForTheirLabelsOnly) {
    // The first matching row wins, so the row in front sends normal to tense instead of watch. The
    // labels watch, tense and sobbing match no front row and fall through to the heroine's ladder.
    const activities::MoodLadder ladder = activities::joined(
        {{activities::LabelTest::Is, {"normal"}, activities::MoodMove::ToLabel, "tense", "tense"}},
        activities::heroineImpatience());
    for (const auto& [label, to] : {std::pair<const char*, const char*>{"normal", "tense"}, {"watch", "tense"},
                                    {"tense", "sobbing"}, {"sobbing", "tense"}}) {
        SCOPED_TRACE(label);
        const activities::MoodStep* step = activities::findMoodStep(ladder, label);
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->to, to);
    }
}

}  // namespace
