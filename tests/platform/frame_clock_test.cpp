// The window loop's clock: one tick per frame time, no drift from late
// wake-ups, a short catch-up after a stall, and frame-rate changes.

#include <gtest/gtest.h>

#include <random>

#include "platform/sdl/frame_clock.hpp"

using namespace platform;

namespace {

constexpr double kFrame = 1000.0 / 30;

TEST(FrameClock, LateWakeUpsNeitherDriftNorDoubleTick) {
    FrameClock clock(0, kFrame);
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> late(0, 0.9 * kFrame);
    long ticks = 0;
    double now = 0;
    for (int i = 0; i < 3000; ++i) {
        // Wake at the deadline plus some lateness, as a busy system does.
        now = clock.nextDeadline() + late(rng);
        int due = clock.due(now, kFrame);
        EXPECT_EQ(due, 1) << "at " << now;
        ticks += due;
    }
    EXPECT_EQ(ticks, static_cast<long>(now / kFrame));  // a minute and a half, not a frame lost
    EXPECT_EQ(clock.due(clock.nextDeadline() - 0.01, kFrame), 0);  // early: nothing yet
}

TEST(FrameClock, AfterAStallOnlyAFewTicksAreMadeUp) {
    FrameClock clock(0, kFrame);
    EXPECT_EQ(clock.due(2.5 * kFrame, kFrame), 2);  // two deadlines passed
    EXPECT_EQ(clock.due(100 * kFrame, kFrame), FrameClock::kMaxCatchUp);
    EXPECT_DOUBLE_EQ(clock.nextDeadline(), 101 * kFrame);  // the rest is forgotten
    EXPECT_EQ(clock.due(100.5 * kFrame, kFrame), 0);
    EXPECT_NEAR(clock.msUntilNext(100.5 * kFrame), 0.5 * kFrame, 1e-9);

    clock.restart(500);  // after a modal box
    EXPECT_EQ(clock.due(500 + kFrame - 0.01, kFrame), 0);
    EXPECT_EQ(clock.due(500 + kFrame, kFrame), 1);
}

TEST(FrameClock, ANewFrameRateCountsFromTheLastTick) {
    FrameClock clock(0, kFrame);
    EXPECT_EQ(clock.due(kFrame, kFrame), 1);  // ticked at 33.3 ms
    const double slow = 1000.0 / 15;
    EXPECT_EQ(clock.due(kFrame + 40, slow), 0);
    EXPECT_EQ(clock.due(kFrame + slow, slow), 1);
    // A rate of 0 falls back to 30 a second rather than a flood of ticks.
    EXPECT_EQ(clock.due(kFrame + slow, 0), 0);
    EXPECT_DOUBLE_EQ(clock.nextDeadline(), kFrame + slow + kFrame);
}

}  // namespace
