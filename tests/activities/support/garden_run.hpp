/*
 * Starts the garden step on its real art and plays it through by presses and ticks. GardenRun sets
 * the run up; the free functions then act on it through tap and tapIn and check clip labels, the
 * hand's frame and the demands of channels H and P. They follow the story's order, each taking up
 * the state the one before left: ballAndCannon taps the rabbit at once because petsToTheTable has
 * waited for the pets to ask for the floor. A failed ASSERT leaves only the helper it stands in,
 * so the calling test runs on unless it checks for the failure.
 */
#pragma once
// Level 1's activity on the bare runtime, with its real art, and the moves
// a child makes through its story.

#include <gtest/gtest.h>

#include <string>

#include "activities/level1/level1_binders.hpp"
#include "activities/level1/step1_marshlet.hpp"
#include "activities/support/activity_run.hpp"

namespace activitytest {

using activities::level1::Step1_Marshlet;

// Owns the whole run; `step` points into the runtime's stage and is valid only while the step
// stays there.
struct GardenRun : ActivityRun {
    Step1_Marshlet* step = nullptr;

    // `chance` decides the first toy: below one half the trampoline.
    explicit GardenRun(double chance = 0.0) {
        // Set before the step starts, because the step is handed this source in start(). The order
        // below matters too: the class needs its art and its binding before it can be created.
        random.value = chance;
        loadArt(modulesFolder() / "Level1.activity.json");
        activities::level1::bindStep1(rt.classes(), board);
        step = start<Step1_Marshlet>("Step1_Marshlet");
    }

    // A path that finds no clip gives the label "(missing ...)", so a bubble that is not there
    // counts as not live.
    bool live(const std::string& bubble) const { return label(bubble) == "canAct"; }
    // Ticks until the path shows the label (at most `limit` ticks).
    bool until(const std::string& path, const std::string& wanted, int limit = 400) {
        return tickUntil([&] { return label(path) == wanted; }, limit);
    }
    bool untilLive(const std::string& bubble, int limit = 400) { return until(bubble, "canAct", limit); }
    // The frame as text, so it compares with strings such as "6".
    std::string hand() const { return std::to_string(clip("hand")->currentFrame()); }
};

// The story's moves, each asserting what the child would see.
inline void petsToTheSeeSaw(GardenRun& g) {
    ASSERT_TRUE(g.untilLive("bubbleP", 10));
    ASSERT_TRUE(g.tap("hitPickBoth"));
    ASSERT_TRUE(g.step->carrying("Dpets"));
    EXPECT_EQ(g.hand(), "6");
    // A drop uses tapIn, which presses the centre of the area's box whatever lies there; tap would
    // fail if no point of the area could be reached.
    g.tapIn("petSeasawHit");
    ASSERT_EQ(g.label("seasaw"), "petsPlay");
    ASSERT_EQ(g.label("kidbike"), "pomsyEnter");
}

// Pomsy from wherever she waits to the toy the bubble asks for.
inline void toTheToy(GardenRun& g, const std::string& from) {
    ASSERT_TRUE(g.untilLive("bubbleH"));
    // The toy is read from the demand, not assumed, since chance decides it; the helper then
    // serves either one.
    const std::string toy = g.step->H.demand();
    ASSERT_TRUE(toy == "rocker" || toy == "trampo1") << toy;
    ASSERT_TRUE(g.tap(from));
    ASSERT_TRUE(g.step->carried());
    if (toy == "rocker") {
        g.tapIn("rocker");
        ASSERT_EQ(g.label("rocker"), "playRocker");
    } else {
        // The trampoline has a drop area of its own, while the rocker takes the drop on itself.
        g.tapIn("pomsyTrampoHit");
        ASSERT_EQ(g.label("trampolin"), "play");
        ASSERT_EQ(g.label("trampolin/pomsy"), "playTrampo");
    }
    ASSERT_FALSE(g.step->carried());
}

inline void toTheFloorAndTheTable(GardenRun& g) {
    ASSERT_TRUE(g.tickUntil([&] { return g.step->H.is("h_floor") && g.live("bubbleH"); }, 400));
    // Either toy may have been her last, so channel H is asked which figure she is now, and that
    // one is picked up.
    ASSERT_TRUE(g.tap(g.step->H.figureIs(g.find("rocker")) ? "rocker" : "trampolin"));
    EXPECT_EQ(g.hand(), "22");
    g.tapIn("pomsy2hit");
    ASSERT_EQ(g.label("pomsy2"), "hungry");
    ASSERT_TRUE(g.until("pomsy2", "normal", 200)) << "hungry four times, then she thinks of food";
    ASSERT_TRUE(g.untilLive("bubbleH"));
    ASSERT_EQ(g.step->H.demand(), "table1");
    ASSERT_TRUE(g.tap("pomsy2/hitPomsy"));
    EXPECT_FALSE(g.step->takenFrom()) << "a pick through her own tap area has nowhere to fly back to";
    g.tapIn("pomsyTableHit");
    ASSERT_EQ(g.label("pomsy1"), "normal");
    ASSERT_EQ(g.step->H.demand(), "askFoodBasket");
}

// `food` has to fit three names at once: the button in the panel, the plate's label and the
// demand, which is "ask" followed by it. While the panel is open the board's state is "popup", and
// it must be back at "game" before play goes on.
inline void chooseTreat(GardenRun& g, const std::string& food) {
    ASSERT_TRUE(g.tap("foodbasket"));
    ASSERT_TRUE(g.until("foodPanel", "showPanel", 5));
    EXPECT_EQ(g.board.GameState, "popup");
    ASSERT_TRUE(g.tap("innerPanel/" + food));
    ASSERT_TRUE(g.until("foodPanel", "end", 5));
    EXPECT_EQ(g.board.GameState, "game");
    ASSERT_EQ(g.label("foodPlate"), food);
    ASSERT_EQ(g.step->H.demand(), "ask" + food);
}

inline void feedAndPlay(GardenRun& g) {
    ASSERT_TRUE(g.untilLive("bubbleH"));
    ASSERT_TRUE(g.tap("foodPlate"));
    ASSERT_TRUE(g.step->carrying("Dfood"));
    // The press on Pomsy is the drop here: the food is already carried, and she takes it under the
    // item the step noted in foodItem.
    ASSERT_TRUE(g.tap("pomsy1/hitPomsy"));
    ASSERT_EQ(g.label("pomsy1"), "eat" + g.step->foodItem);
    ASSERT_TRUE(g.until("pomsy1", "gamewow", 200));
    ASSERT_TRUE(g.until("pomsy1", "normal", 200));
    ASSERT_TRUE(g.untilLive("bubbleH"));
    ASSERT_EQ(g.step->H.demand(), "videogame");
    ASSERT_TRUE(g.tap("videogame"));
    ASSERT_TRUE(g.tap("pomsy1/hitPomsy"));
    ASSERT_EQ(g.label("pomsy1"), "gamelaugh");
    ASSERT_TRUE(g.until("canonGameInZoom", "play", 200));
    ASSERT_TRUE(g.until("pomsy1", "playGameZoom2", 100)) << "the zoom shows for 60 frames";
}

inline void petsToTheTable(GardenRun& g) {
    // Both conditions are tested on the same tick, so a bubble still live from an earlier demand
    // does not pass for this one.
    ASSERT_TRUE(g.tickUntil([&] { return g.step->P.is("petsAskPomsy") && g.live("bubbleP"); }, 200));
    EXPECT_EQ(g.hand(), "19");
    ASSERT_TRUE(g.tap("seasaw"));
    g.tapIn("tableHit");
    ASSERT_EQ(g.label("katy3"), "cheeringPomsy");
    ASSERT_TRUE(g.until("pomsy1", "rabbitSnatchVideo", 200));
    ASSERT_TRUE(g.until("rabbit3", "getsSad", 100));
    // Only the demand is awaited, not a live bubble; the next move taps the rabbit directly.
    ASSERT_TRUE(g.tickUntil([&] { return g.step->P.is("petAskFloor"); }, 300));
}

inline void ballAndCannon(GardenRun& g) {
    ASSERT_TRUE(g.tap("rabbit3"));
    ASSERT_EQ(g.label("rabbit3"), "jump");
    ASSERT_TRUE(g.tickUntil([&] { return g.step->P.is("katyAskBall") && g.live("bubbleP"); }, 300));
    EXPECT_EQ(g.hand(), "26");
    ASSERT_TRUE(g.tap("basket1"));
    g.tapIn("katy4");
    ASSERT_EQ(g.label("katy4"), "ExpNormalballOnHead");
    ASSERT_TRUE(g.untilLive("bubbleP"));
    ASSERT_EQ(g.step->P.demand(), "katyBallOnHead");
    // No carrying in this move: one tap on the cannon sets the rabbit playing. The red ball after
    // it is picked and dropped again.
    ASSERT_TRUE(g.tap("canon2"));
    ASSERT_EQ(g.label("rabbit2"), "playCanonOne");
    ASSERT_TRUE(g.tickUntil([&] { return g.step->P.is("katyAskRedBall") && g.live("bubbleP"); }, 300));
    EXPECT_EQ(g.hand(), "21");
    ASSERT_TRUE(g.tap("redBall1"));
    g.tapIn("katyHit");
    ASSERT_EQ(g.step->P.demand(), "bunnyClickPlayTwo");
    EXPECT_EQ(g.hand(), "12");
}

inline void muddyDucklings(GardenRun& g) {
    ASSERT_TRUE(g.tap("rabbit2"));
    ASSERT_EQ(g.label("rabbit2"), "duckEntry");
    ASSERT_TRUE(g.until("duck1", "normalMud", 200));
    ASSERT_TRUE(g.tickUntil([&] { return g.step->H.is("gotoPets") && g.live("bubbleH"); }, 200));
    ASSERT_TRUE(g.tap("pomsy1/hitPomsy"));
    g.tapIn("pomsyPetsHit");
    // The pets' drop area is used twice, first for Pomsy herself and later for the clean duck; her
    // label tells the two apart.
    ASSERT_EQ(g.label("pomsy3"), "pomsyDontHurt");
    ASSERT_TRUE(g.tickUntil([&] { return g.step->H.is("dirtyducks") && g.live("bubbleH"); }, 200));
    EXPECT_EQ(g.hand(), "24");
    ASSERT_TRUE(g.tap("dirtyduckhit"));
    g.tapIn("placedirtyduck");
    ASSERT_EQ(g.label("duck11"), "normal");
    ASSERT_TRUE(g.tickUntil([&] { return g.step->H.is("askDucks") && g.live("bubbleH"); }, 50));
    EXPECT_EQ(g.hand(), "15");
    ASSERT_TRUE(g.tap("duck4"));
    g.tapIn("pomsyPetsHit");
    ASSERT_EQ(g.label("pomsy3"), "pamperDuck");
}

}  // namespace activitytest
