// The pet-section rack on a bare runtime: when it asks, what a random wish
// enables and where its good lands, the end of the cat's list, and what the
// trolley shows of earlier sections.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/level5/level5_binders.hpp"
#include "activities/level5/step11_marshlet.hpp"
#include "activities/support/activity_run.hpp"
#include "activities/level5/level5_controller.hpp"

using namespace activitytest;
using activities::level5::Step11_Marshlet;

namespace {

struct RackRun : ActivityRun {
    level::Level5Board b5;
    Step11_Marshlet* rack = nullptr;

    explicit RackRun(const std::string& section, std::vector<std::string> visited = {}, double chance = 0) {
        loadArt(modulesFolder() / "Level5.json");
        loadArt(modulesFolder() / "Level5.activity.json");
        activities::level5::bindStep5(rt.classes(), b5);
        activities::level5::bindStep11(rt.classes(), b5);
        b5.currentRack = section;
        b5.animArray = std::move(visited);
        random.value = chance;
        rack = start<Step11_Marshlet>("Step11_Marshlet");
    }
    bool live() const { return label("container/bubbleH") == "canAct"; }
};

TEST(ShopRack, TheFirstWishOnTheTenthFrameAndItsBubbleFiveFramesLater) {
    // However the chance falls, the dog food comes first: the duckling hides behind it.
    RackRun run("dog", {}, 0.99);
    run.tick(9);
    EXPECT_EQ(run.rack->H.demand(), "");
    run.tick(1);
    EXPECT_EQ(run.rack->H.demand(), "foodDogMc");
    run.tick(4);
    EXPECT_EQ(run.clip("container/bubbleH")->currentFrame(), 1) << "the bubble counts from the next frame";
    run.tick(1);
    EXPECT_GE(run.clip("container/bubbleH")->currentFrame(), 2) << "it opens 5 frames after the wish";
    EXPECT_EQ(run.label("container/bubbleH/hint"), "foodDogMc");
    EXPECT_TRUE(run.tickUntil([&] { return run.live(); }, 3));
}

TEST(ShopRack, ATakenGoodFliesIntoTheTrolleyInFourTenthsOfASecond) {
    RackRun run("cat");
    ASSERT_TRUE(run.tickUntil([&] { return run.live(); }, 20));
    ASSERT_TRUE(run.tap("rack/brushMc"));
    EXPECT_EQ(run.label("sectionDrag"), "brushMc");
    EXPECT_FALSE(run.find("rack/brushMc")->visible) << "the good leaves the shelf as its copy takes off";
    run.tick(11);
    EXPECT_FALSE(run.find("container/trollyMc/brushMc")->visible);
    run.tick(1);
    EXPECT_TRUE(run.find("container/trollyMc/brushMc")->visible);
    EXPECT_EQ(run.clip("rack/brushMc")->currentFrame(), 2);
    EXPECT_EQ(run.rack->rightObjectCnt, 1);
    EXPECT_TRUE(run.rack->duckFound) << "the brush hid the cat's duckling";
}

// Each random wish enables exactly one extra good, which lands on its own
// trolley slot at that good's label; three of them are kept for the bill.
TEST(ShopRack, EachRandomWishTakesItsOneGoodToItsSlot) {
    struct Row {
        const char* section;
        double chance;
        const char* wish;
        const char* good;
        const char* slot;
        std::string level::Level5Board::*product;
    };
    const Row rows[] = {
        {"dog", 0.0, "random11", "wrng9D", "beltMc", nullptr},
        {"dog", 0.99, "random22", "wrng8D", "plateMc", &level::Level5Board::dogProduct2},
        {"cat", 0.0, "random33", "wrng1C", "nailCutterMc", &level::Level5Board::catProduct},
        {"bird", 0.99, "random44", "wrng1B", "cherryDabba", &level::Level5Board::birdProduct},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.wish);
        RackRun run(row.section, {}, row.chance);
        // Past the wishes that come first: the dog's duckling is out, the cat's first two are served.
        if (std::string(row.section) == "dog") run.clip("rack/duck")->gotoAndStop("blank");
        if (std::string(row.section) == "cat") run.rack->p = 2;
        ASSERT_TRUE(run.tickUntil([&] { return run.live(); }, 20));
        EXPECT_EQ(run.rack->H.demand(), row.wish);
        platform::Node* shelf = run.find("rack");
        for (std::size_t i = 0; i < shelf->numChildren(); ++i) {
            platform::Node* good = shelf->childAt(i);
            if (good->name.rfind("wrng", 0) != 0) continue;
            EXPECT_EQ(good->mouseEnabled, good->name == row.good) << good->name;
        }
        ASSERT_TRUE(run.tap(std::string("rack/") + row.good));
        run.tick(12);
        platform::Clip* slot = run.clip(std::string("container/trollyMc/") + row.slot);
        EXPECT_TRUE(slot->visible);
        EXPECT_EQ(slot->currentLabel(), row.good);
        if (row.product) {
            EXPECT_EQ(run.b5.*row.product, row.good);
        }
    }
}

TEST(ShopRack, TheCatsListEndsWithNoWishAndTheRackHandsBack) {
    RackRun run("cat");
    run.rack->p = 3;  // brush, bow and the extra good served
    run.tick(10);
    EXPECT_EQ(run.rack->H.demand(), "") << "nothing past the end of the list";
    EXPECT_FALSE(run.rack->H.bubbleAsked());
    run.tick(6);
    EXPECT_EQ(run.clip("container/bubbleH")->currentFrame(), 1);
    EXPECT_EQ(run.b5.currentLevel, level::kShopHub) << "5 frames after the last wish the hub is asked for";
    EXPECT_TRUE(run.b5.levelChanged);
}

TEST(ShopRack, TheTrolleyShowsOnlyTheGoodsOfTheSectionsVisitedBefore) {
    RackRun run("bird", {"dog", "cat"});
    EXPECT_EQ(run.b5.animArray, (std::vector<std::string>{"dog", "cat", "bird"}));
    EXPECT_TRUE(run.b5.birdObjDone);
    EXPECT_FALSE(run.b5.dogObjDone || run.b5.catObjDone);
    for (const char* g : {"foodDogMc", "beltMc", "plateMc", "nailCutterMc", "bowlPinkMc", "brushMc"})
        EXPECT_TRUE(run.find(std::string("container/trollyMc/") + g)->visible) << g;
    for (const char* g : {"food", "cherryDabba", "pinjara", "feedMc", "bookMc"})
        EXPECT_FALSE(run.find(std::string("container/trollyMc/") + g)->visible) << g;
}

// Only a good the art leaves tappable can be the wrong one: Pomsy says so
// three ways in turn and starts over.
TEST(ShopRack, WrongGoodsAreAnsweredNoWrongAndFocusInTurn) {
    RackRun run("cat");
    ASSERT_TRUE(run.tickUntil([&] { return run.live(); }, 20));
    platform::Clip* wrong = run.clip("rack/wrng5C");
    wrong->mouseEnabled = true;
    for (const char* say : {"noSay", "wrongSay", "focusSay", "noSay"}) {
        ASSERT_TRUE(run.tap("rack/wrng5C")) << say;
        EXPECT_EQ(run.label("container/pomsy"), say);
        ASSERT_TRUE(run.tickUntil([&] { return run.label("container/pomsy") == "lookAtShef"; }, 30)) << say;
    }
    EXPECT_EQ(run.rack->H.demand(), "brushMc") << "the wish stays";
    EXPECT_TRUE(run.find("rack/wrng5C")->visible);
}

// At the duckling's good she waits calm: two waiting poses, then her
// impatience steps on every 50 frames.
TEST(ShopRack, WaitingAtTheDucklingsGoodShowsTheWaitingPosesThenImpatience) {
    RackRun run("dog");
    ASSERT_TRUE(run.tickUntil([&] { return run.live(); }, 20));
    EXPECT_TRUE(run.tickUntil([&] { return run.label("container/pomsy") == "waitingAnim1"; }, 40));
    ASSERT_TRUE(run.tickUntil([&] { return run.label("container/pomsy") == "lookAtShef"; }, 60));
    run.tick(50);
    EXPECT_EQ(run.label("container/pomsy"), "lookAtShef");
    run.tick(1);
    EXPECT_EQ(run.label("container/pomsy"), "watch") << "51 frames after the waiting pose ended";
    run.tick(50);
    EXPECT_EQ(run.label("container/pomsy"), "tense");
    run.tick(50);
    EXPECT_EQ(run.label("container/pomsy"), "sobbing");
}

}  // namespace
