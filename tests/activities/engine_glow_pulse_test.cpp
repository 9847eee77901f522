// The engine's glow pulse: the height over two cycles and the frames on
// which the filter is renewed.

#include <gtest/gtest.h>

#include "activities/engine/glow_pulse.hpp"

namespace {

TEST(EngineGlowPulse, RisesForHalfACycleFallsForTheOtherAndRenewsOnEvenHeights) {
    activities::GlowPulse pulse({.color = 0xFFFF00, .blurAtRest = 7, .blurPerStep = 0.8, .strengthPerStep = 0.8,
                                 .quality = 3});
    // What one step must give. Blur and strength count only on even heights; the -1 rows leave
    // their strength unused.
    struct Frame {
        int height;
        double blur;  // < 0: no renewal on this frame
        double strength;
    };
    // The filter grows once per two heights: height 2 gives 7 + 0.8 = 7.8, height 4 gives 7 + 1.6
    // = 8.6, and height 0 is back at rest with strength 0.
    const Frame cycle[] = {{1, -1, 0},    {2, 7.8, 0.8}, {3, -1, 0},    {4, 8.6, 1.6}, {5, -1, 0},
                           {4, 8.6, 1.6}, {3, -1, 0},    {2, 7.8, 0.8}, {1, -1, 0},    {0, 7, 0}};
    // The second round uses the same pulse, so drift left over from the first would show.
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE("cycle " + std::to_string(round + 1) + ", frame " + std::to_string(i + 1));
            const auto g = pulse.step().filter;
            EXPECT_EQ(pulse.height(), cycle[i].height);
            EXPECT_EQ(pulse.frame(), i == 9 ? 0 : i + 1) << "the cycle starts again after its tenth frame";
            // Fatal, because the reads below need a filter.
            ASSERT_EQ(g.has_value(), cycle[i].blur >= 0);
            if (!g) continue;
            EXPECT_NEAR(g->blurX, cycle[i].blur, 1e-9);
            EXPECT_NEAR(g->blurY, cycle[i].blur, 1e-9);
            EXPECT_NEAR(g->strength, cycle[i].strength, 1e-9);
            EXPECT_EQ(g->color, 0xFFFF00u);
            EXPECT_EQ(g->quality, 3);
            EXPECT_DOUBLE_EQ(g->alpha, 1);
            EXPECT_FALSE(g->inner);
            EXPECT_FALSE(g->knockout);
        }
}

}  // namespace
