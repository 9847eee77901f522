// The monkey's play mode on the engine's test activity: what it does when
// the tap a demand waits for was made and the demand still waits, and how it
// brings a carried thing onto a figure that has just moved in or puts it on
// the first shelf slot that would take it.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "activities/support/test_step.hpp"
#include "app/monkey/play_move.hpp"

using namespace activitytest;
using app::monkey::Dice;
using app::monkey::findPlayMove;
using app::monkey::PlayMemory;
using app::monkey::PlayMove;

namespace {

struct PlayMode : ::testing::Test {
    EngineRun run;
    PlayMemory memory;
    void SetUp() override { run.untilLive(); }

    // The first move over many throws of the dice whose text starts so.
    std::optional<PlayMove> firstMoveLike(const std::string& start) {
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            Dice dice(seed);
            auto advice = findPlayMove(run.rt, dice, memory);
            if (advice.move && advice.move->what.starts_with(start)) return advice.move;
        }
        return std::nullopt;
    }
};

TEST_F(PlayMode, ATapLeftUnansweredGivesWayToTheStorysOtherTapsAndComesBackAlone) {
    // A story that wants something else first (a colour from the panel the
    // tap opened) takes it from a tap no demand names.
    run.step->taps().push_back({.on = "heroine", .then = [] {}});
    const std::string pick = "play: pick toy for H=wantToy";
    Dice dice(7);
    ASSERT_EQ(findPlayMove(run.rt, dice, memory).move->what, pick);

    memory.unanswered = pick;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Dice d(seed);
        EXPECT_EQ(findPlayMove(run.rt, d, memory).move->what, "play: tap heroine");
    }

    // With nothing else to tap, the child makes the same tap again.
    run.step->taps().pop_back();
    EXPECT_EQ(findPlayMove(run.rt, dice, memory).move->what, pick);
}

TEST_F(PlayMode, ACarriedThingIsBroughtOntoAFigureThatMovedInAndHeldThere) {
    ASSERT_TRUE(run.tap("toy"));
    // No drop case takes it: the story watches where it rests.
    for (auto& d : run.step->drops()) d.when = [] { return false; };
    Dice dice(1);
    findPlayMove(run.rt, dice, memory);  // the first look
    platform::Clip& pet = *run.clip("pet");
    pet.x -= 60;

    auto move = firstMoveLike("play: rest on pet (it moved)");
    ASSERT_TRUE(move) << "the figure that slid in is never rested on";
    const platform::Rect b = pet.stageBounds();
    EXPECT_TRUE(move->hover) << "the finger carries the thing, it does not tap";
    EXPECT_FALSE(b.contains(move->at)) << "it comes in from off the figure, so the arrival is seen";
    ASSERT_EQ(move->stroke.size(), 1u);
    EXPECT_TRUE(b.contains(move->stroke.back()));
    EXPECT_GE(move->hold, 5) << "held long enough for a scan";
}

TEST_F(PlayMode, ADropOntoSlotsGoesToTheFirstSlotThatWouldTakeIt) {
    // Shelves name no one area: the case tries its slots in order.
    ASSERT_TRUE(run.tap("toy"));
    auto& shelf = run.step->drops().front();
    shelf.area.clear();
    shelf.slots = {"pet", "dropArea"};
    shelf.fits = [](platform::Clip& place) { return place.name != "pet"; };

    auto move = firstMoveLike("play: drop on");
    ASSERT_TRUE(move) << "a drop with slots is never offered";
    EXPECT_EQ(move->what, "play: drop on dropArea for H=wantToy");
    EXPECT_TRUE(run.clip("dropArea")->stageBounds().contains(move->at));
}

}  // namespace
