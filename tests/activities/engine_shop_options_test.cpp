// Engine options the pet shop brought: the timers after the bubbles, the
// glow pulse and the flight of a copy.

#include <gtest/gtest.h>

#include <vector>

#include "activities/engine/flight.hpp"
#include "activities/engine/glow_pulse.hpp"
#include "activities/support/test_step.hpp"

using namespace activitytest;

namespace {

// The first demand comes from the start delay either way; where the delay
// counts decides whether its bubble counts from that frame or the next.
TEST(EngineOptions, AStartDelayAfterTheBubblesCountsTheFirstBubbleFromTheNextFrame) {
    struct Row {
        bool startDelayAfterBubbles;
        int liveOnTick;
    };
    for (Row row : {Row{false, 7}, Row{true, 8}}) {
        activities::StepParams p = TestStep::params();
        p.startDelayAfterBubbles = row.startDelayAfterBubbles;
        EngineRun run(p);
        run.tick(3);
        EXPECT_EQ(run.step->firstActions, 1) << "the demand is asked on the 3rd tick";
        run.tick(row.liveOnTick - 4);
        EXPECT_FALSE(run.step->isLive(run.step->H)) << row.startDelayAfterBubbles;
        run.tick(1);
        EXPECT_TRUE(run.step->isLive(run.step->H)) << row.startDelayAfterBubbles;
    }
}

TEST(EngineOptions, AGlowPulseBrightensFadesAndSoundsOnceACycle) {
    // Renewed every 2 frames over a 20-frame cycle, sounding at height 8.
    activities::GlowPulse pulse({.blurPerStep = 0.5, .strengthPerStep = 0.5}, 20, 2, 8);
    std::vector<double> blurs;
    int sounds = 0;
    for (int frame = 1; frame <= 40; ++frame) {
        const auto f = pulse.step();
        if (f.sound) ++sounds;
        if (f.filter && frame <= 20) blurs.push_back(f.filter->blurX);
        if (f.filter) {
            EXPECT_EQ(f.filter->color, 0xFFFF00u);
            EXPECT_DOUBLE_EQ(f.filter->strength, f.filter->blurX - 7);
        }
    }
    EXPECT_EQ(blurs, (std::vector<double>{7.5, 8, 8.5, 9, 9.5, 9, 8.5, 8, 7.5, 7}));
    EXPECT_EQ(sounds, 2) << "once on the 8th frame of each cycle";
    EXPECT_EQ(pulse.frame(), 0) << "the second cycle ended where the first began";
}

TEST(EngineOptions, AFlyingCopyLandsAfterItsSecondsAndTapsWaitMeanwhile) {
    EngineRun run;
    run.untilLive();
    platform::Clip* copy = run.clip("Dtoy");
    int landings = 0;
    activities::flyTo(*run.step, *copy, {100, 100}, {500, 300}, 0.4,
                      [&landings](activities::ActivityStep&) { ++landings; });
    run.tick(11);
    EXPECT_EQ(landings, 0);
    EXPECT_TRUE(run.step->snappingBack()) << "the press handler treats the flight as a snap-back";
    ASSERT_TRUE(run.tap("toy"));
    EXPECT_EQ(run.step->carried(), nullptr) << "no pick while the copy flies";
    run.tick(1);
    EXPECT_EQ(landings, 1) << "0.4 s at 30 frames a second";
    EXPECT_DOUBLE_EQ(copy->x, 500);
    EXPECT_DOUBLE_EQ(copy->y, 300);
}

}  // namespace
