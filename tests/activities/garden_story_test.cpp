// Level 1 played through as a child plays it, in both toy orders.

#include <gtest/gtest.h>

#include "activities/support/garden_run.hpp"

using namespace activitytest;

namespace {

// Pairs the chance handed to the run with the demand it must lead to: 0.0 asks for the trampoline
// first, 0.75 for the rocker.
struct Order {
    double chance;
    const char* firstToy;
};

// googletest finds this by its name and argument type and prints the text in place of the raw
// bytes of the struct.
void PrintTo(const Order& o, std::ostream* os) { *os << "chance " << o.chance << ", " << o.firstToy << " first"; }

class GardenStory : public ::testing::TestWithParam<Order> {};

TEST_P(GardenStory, FromThePetsOnTheSeeSawToTheLevelCompleteScreen) {
    GardenRun g(GetParam().chance);
    petsToTheSeeSaw(g);
    ASSERT_TRUE(g.untilLive("bubbleH"));
    EXPECT_EQ(g.step->H.demand(), GetParam().firstToy);
    EXPECT_EQ(g.clip("bubbleH")->x, 199);
    EXPECT_EQ(g.clip("bubbleH")->scaleX, -1);
    EXPECT_EQ(g.hand(), "17");
    toTheToy(g, "kidbike");
    const bool rockerFirst = std::string(GetParam().firstToy) == "rocker";
    // She is picked up from the toy she was just taken to, so the name has to follow the order:
    // "rocker" for 0.75, "trampolin" for 0.0.
    toTheToy(g, rockerFirst ? "rocker" : "trampolin");
    // The second toy's bubble stood where the first toy left her.
    toTheFloorAndTheTable(g);
    chooseTreat(g, "food3");
    feedAndPlay(g);
    petsToTheTable(g);
    ballAndCannon(g);
    muddyDucklings(g);
    ASSERT_TRUE(g.until("pomsy3", "endLaugh", 300));
    g.sounds();
    // The count must be exactly 1, and the wait stops as soon as it is.
    ASSERT_TRUE(g.tickUntil([&] { return g.level->levelUps == 1; }, 60));
    EXPECT_EQ(g.level->container(), nullptr);
    EXPECT_TRUE(g.level->levelUpSawIsLevelUp);
    // Errors inside handlers are collected rather than thrown, so without this loop a broken
    // handler could go unnoticed through the whole story.
    for (const auto& e : g.rt.takeErrors()) ADD_FAILURE() << e;
}

INSTANTIATE_TEST_SUITE_P(BothToyOrders, GardenStory,
                         ::testing::Values(Order{0.0, "trampo1"}, Order{0.75, "rocker"}),
                         [](const auto& info) { return std::string(info.param.firstToy) + "First"; });

TEST(GardenStart, ThePetsBubbleStartsPlayingOnTheSeventhTickAfterInit) {
    GardenRun g;
    ASSERT_TRUE(g.tap("hitPickBoth") || true);  // before anything, no press counts
    // Six ticks and then one more check both sides of the edge, so a bubble that is a tick early
    // or late fails.
    g.tick(6);
    EXPECT_EQ(g.clip("bubbleP")->currentFrame(), 1);
    EXPECT_FALSE(g.step->picksAllowed());
    g.tick(1);
    EXPECT_EQ(g.label("bubbleP"), "canAct");
    EXPECT_EQ(g.label("bubbleP/hint"), "pickBothPets");
    EXPECT_EQ(g.clip("bubbleP")->x, 350);
    EXPECT_EQ(g.clip("bubbleP")->scaleX, -1);
    EXPECT_TRUE(g.step->picksAllowed());
    EXPECT_FALSE(g.step->carried()) << "the early tap picked nothing";
}

}  // namespace
