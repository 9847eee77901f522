// Tweens count whole frame ticks, replace each other per property and never
// outlive their node.

#include <gtest/gtest.h>

#include "platform/runtime.hpp"

using namespace platform;

namespace {

// The tick counts rest on 30 ticks a second: 0.6 s is 18 ticks, so 17 leave the slide running and
// the 18th completes it.
TEST(Tweens, ABackOutSlideEndsExactlyOnItsLastTickWithOneCompletion) {
    Runtime rt;
    Node* panel = rt.stage().addChild(std::make_unique<Node>());
    panel->y = -240;
    int completions = 0;
    rt.tweens().to(*panel, {{TweenProp::Y, 265}}, 0.6, Ease::BackOut, [&] { ++completions; });
    for (int i = 0; i < 17; ++i) rt.tick();
    EXPECT_EQ(completions, 0);
    EXPECT_GT(panel->y, 265) << "back-out overshoots before it settles";
    rt.tick();
    EXPECT_EQ(completions, 1);
    // This compares for equality, so easing that stops a rounding error short of 265 fails.
    EXPECT_EQ(panel->y, 265);
    rt.tick();
    EXPECT_EQ(completions, 1);
}

TEST(Tweens, DurationsRoundToWholeTicks) {
    Runtime rt;
    Node* n = rt.stage().addChild(std::make_unique<Node>());
    bool done = false;
    // 0.2 s is 6 ticks, so the fifth must still leave it unfinished.
    rt.tweens().to(*n, {{TweenProp::Alpha, 0}}, 0.2, Ease::QuadOut, [&] { done = true; });
    for (int i = 0; i < 5; ++i) rt.tick();
    EXPECT_FALSE(done);
    rt.tick();
    EXPECT_TRUE(done);
}

TEST(Tweens, AReplacedTweensCompletionNeverRuns) {
    Runtime rt;
    Node* n = rt.stage().addChild(std::make_unique<Node>());
    int first = 0, second = 0;
    rt.tweens().to(*n, {{TweenProp::X, 100}}, 0.4, Ease::QuadOut, [&] { ++first; });
    rt.tick();
    // This takes over X one tick into the first tween. Thirty ticks outlast both the 3 ticks of
    // this one and the 12 of the first, so a first tween still alive would show.
    rt.tweens().to(*n, {{TweenProp::X, -50}}, 0.1, Ease::QuadOut, [&] { ++second; });
    for (int i = 0; i < 30; ++i) rt.tick();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(n->x, -50);
}

TEST(Tweens, ATweenOfADeadNodeEndsSilently) {
    Runtime rt;
    Node* n = rt.stage().addChild(std::make_unique<Node>());
    int done = 0;
    rt.tweens().to(*n, {{TweenProp::ScaleX, 2}}, 0.5, Ease::QuadOut, [&] { ++done; });
    // Don't use n after this line. The 30 ticks below are twice the tween's 15.
    n->removeFromParent();
    for (int i = 0; i < 30; ++i) rt.tick();
    EXPECT_EQ(done, 0);
    EXPECT_EQ(rt.tweens().count(), 0u);
}

}  // namespace
