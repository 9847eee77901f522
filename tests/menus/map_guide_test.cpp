// Pomsy on the map: when she comes, which level she points at, where she
// stands, and Skip.

#include <gtest/gtest.h>

#include "menus/support/menu_run.hpp"

namespace menutest {
namespace {

// The map without the bonus, with the record prepared before Play.
template <class Prepare>
void mapWith(MenuRun& r, Prepare prepare) {
    // Every ASSERT_ macro returns from the function it stands in, so this helper has to be void; a
    // failed tap or wait ends it here.
    r.toTitle();
    // With the bonus still due the panel would come up on arrival and the guide's timer would
    // stand still behind it. Clearing the flag before Play lets the count start with the visit.
    r.data().getOneTimeBonus = false;
    prepare(r.data());
    ASSERT_TRUE(r.tap("btnPlay"));
    ASSERT_GE(r.until(3, [&] { return r.module() == "Selection"; }), 0);
}

// Ticks until she stands and names a level; the ticks taken (-1: never).
int untilHint(MenuRun& r, int limit) {
    // The speech clip can be null while she is not standing, so it is tested before its label is
    // read. Other labels such as "hi", "comealong" and "normal" do not end the wait.
    return r.until(limit, [&] {
        platform::Clip* speech = r.map()->speechClip();
        return speech && speech->currentLabel().starts_with("Level");
    });
}

// The level expected is always the one after the last done: with 2 done it is "Level3", with 8
// done "Level9". Only levels 7 and 8 move her to the left at x 98.65; for Level9 she is back at
// 430.65. Each case gets its own run, since the timer and the record carry over within one.
TEST(MapGuide, SheComesSixtyFramesAfterArrivalAndPointsAtTheFirstLevelNotDone) {
    struct Case {
        int done;  // levels 1 .. done are done
        std::string level;
        double x;
    };
    for (const Case& c : {Case{0, "Level1", 430.65}, Case{2, "Level3", 430.65}, Case{6, "Level7", 98.65},
                          Case{7, "Level8", 98.65}, Case{8, "Level9", 430.65}}) {
        MenuRun r;
        mapWith(r, [&](shell::GameData_SWCClass& d) {
            for (int n = 1; n <= c.done; ++n) d.levelDone(n) = true;
        });
        // Frame 1 of the walk clip means she is away. The tests use it both to see her come and to
        // know she has gone.
        EXPECT_EQ(r.map()->walkClip().currentFrame(), 1);
        // The limit lies above the expected 60, so a late arrival reports its real number of ticks
        // instead of -1.
        int came = r.until(80, [&] { return r.map()->walkClip().currentFrame() != 1; });
        EXPECT_EQ(came, 60) << c.level;
        ASSERT_GE(untilHint(r, 5), 0);
        EXPECT_EQ(r.map()->speechClip()->currentLabel(), c.level);
        EXPECT_EQ(r.map()->clip("hand").currentLabel(), c.level);
        EXPECT_EQ(r.map()->clip("tutorial").currentFrame(), 2);
        EXPECT_DOUBLE_EQ(r.map()->walkClip().x, c.x) << c.level;
        EXPECT_DOUBLE_EQ(r.map()->walkClip().y, 636.8);
        EXPECT_TRUE(r.find("btnSkip"));
        // Every hint of the visit names the same level.
        ASSERT_GE(r.until(200, [&] { return r.map()->walkClip().currentFrame() == 1; }), 0);
        // After she has gone the wait of 60 frames runs again before she walks in, hence a far
        // larger limit than the 5 ticks above.
        ASSERT_GE(untilHint(r, 120), 0);
        EXPECT_EQ(r.map()->speechClip()->currentLabel(), c.level);
    }
}

TEST(MapGuide, HerLevelLinesSoundAndHideTheHandAtTheirFrames) {
    MenuRun r;
    mapWith(r, [](shell::GameData_SWCClass& d) {
        // Two levels done make the hint "Level3", the level whose sound and hand label are looked
        // for below.
        d.isLevel1Done = d.isLevel2Done = true;
    });
    // A line longer than the frames between its start and its stop.
    r.hs->sound.setAssetLength("Level3Diag_Selection", 5000);
    ASSERT_GE(untilHint(r, 80), 0);
    platform::Node& hand = r.map()->need("hand");
    // Reading the sounds also empties the log. The waits below read it on every tick, so each sees
    // only what was played or stopped since the last look.
    r.sounds();
    ASSERT_GE(r.until(10, [&] { return MenuRun::has(r.sounds(), "play:Level3Diag_Selection"); }), 0);
    EXPECT_TRUE(hand.visible);
    ASSERT_GE(r.until(20, [&] { return !hand.visible; }), 0);
    EXPECT_EQ(r.map()->clip("hand").currentLabel(), "Level3") << "hidden, not moved";
    ASSERT_GE(r.until(40, [&] { return MenuRun::has(r.sounds(), "stop:Level3Diag_Selection"); }), 0);
    // She leaves; when she is gone the hand shows again and the buttons act.
    ASSERT_GE(r.until(10, [&] { return r.map()->walkClip().currentLabel() == "goback"; }), 0);
    // The count to the next hint starts again from 0 as she turns to leave, not when her line
    // began.
    EXPECT_EQ(r.map()->timeCounter1, 0);
    ASSERT_GE(r.until(5, [&] { return r.map()->walkClip().currentFrame() == 1; }), 0);
    EXPECT_TRUE(hand.visible);
    EXPECT_EQ(r.map()->clip("tutorial").currentLabel(), "blank");
    // isWait stays true after an ordinary hint, so more hints will follow; after Skip it is false.
    EXPECT_TRUE(r.map()->isWait);
}

TEST(MapGuide, WithAllLevelsDoneSheNamesAnyLevel) {
    MenuRun r;
    mapWith(r, [](shell::GameData_SWCClass& d) {
        for (int n = 1; n <= 9; ++n) d.levelDone(n) = true;
    });
    ASSERT_GE(untilHint(r, 80), 0);
    const std::string level = r.map()->speechClip()->currentLabel();
    // No level is left to point at, so any of the nine is accepted. The name must be "Level" and
    // one digit: "Level4" has 6 characters and its digit at index 5.
    EXPECT_TRUE(level.size() == 6 && level[5] >= '1' && level[5] <= '9') << level;
    EXPECT_EQ(r.map()->selDiag, level);
}

TEST(MapGuide, ArrivingFromLevelSixWithLevelSevenToDoSheComesAtOnceOnTheLeft) {
    MenuRun r;
    mapWith(r, [](shell::GameData_SWCClass& d) {
        for (int n = 1; n <= 6; ++n) d.levelDone(n) = true;
    });
    ASSERT_TRUE(r.tap("Level6"));
    ASSERT_GE(r.until(3, [&] { return r.module() == "Level6"; }), 0);
    // finish() sets the return flag and the done flag of level 6 and loads the map within the same
    // call. No tick passes before the checks, so frame 2 shows that she did not wait for the
    // timer.
    r.level()->finish();
    ASSERT_EQ(r.module(), "Selection");
    EXPECT_EQ(r.map()->walkClip().currentFrame(), 2) << "she walks in at once";
    EXPECT_DOUBLE_EQ(r.map()->walkClip().x, 98.65);
    ASSERT_GE(untilHint(r, 3), 0);
    EXPECT_EQ(r.map()->speechClip()->currentLabel(), "Level7");
}

TEST(MapGuide, ArrivingFromALevelWhileTheBonusIsDueSheHintsOverThePanelThenGreets) {
    MenuRun r;
    r.toTitle();
    // The return flag is set by hand, so the map opens as after a level while the bonus is still
    // due. Playing a level first would mean getting past the panel.
    r.data().isReturnL1 = true;
    ASSERT_TRUE(r.tap("btnPlay"));
    ASSERT_GE(r.until(3, [&] { return r.module() == "Selection"; }), 0);
    ASSERT_NE(r.map()->bonus(), nullptr);
    ASSERT_GE(untilHint(r, 3), 0);
    // She leaves after her line; the timer stands while the panel shows.
    ASSERT_GE(r.until(100, [&] { return r.map()->walkClip().currentFrame() == 1; }), 0);
    // 100 ticks are well over the 60 after which she would come if the timer ran.
    r.ticks(100);
    EXPECT_EQ(r.map()->walkClip().currentFrame(), 1);
    EXPECT_EQ(r.map()->timeCounter1, 0);
    ASSERT_TRUE(r.tap("btnClose"));
    ASSERT_GE(r.until(3, [&] { return r.map()->speechClip() && r.map()->speechClip()->currentLabel() == "hi"; }), 0);
}

TEST(MapGuide, AHintFallingDueWhileSheLeavesIsDropped) {
    MenuRun r;
    mapWith(r, [](shell::GameData_SWCClass&) {});
    ASSERT_GE(untilHint(r, 80), 0);
    // Bring the timer to the brink as she starts to leave.
    ASSERT_GE(r.until(60, [&] { return r.map()->walkClip().currentLabel() == "goback"; }), 0);
    // One short of 60, so the next tick makes the hint due while her walk clip is still at
    // "goback". The call is dropped and the count returns to 0 instead of staying due.
    r.map()->timeCounter1 = 59;
    r.ticks(1);  // the call finds her still leaving
    EXPECT_EQ(r.map()->timeCounter1, 0);
    ASSERT_GE(r.until(3, [&] { return r.map()->walkClip().currentFrame() == 1; }), 0);
    // Up to 3 ticks went by in the wait just above and may already count towards the next hint, so
    // the least number left is 60 - 3 = 57.
    int came = r.until(80, [&] { return r.map()->walkClip().currentFrame() != 1; });
    EXPECT_GE(came, 57);
}

TEST(MapGuide, SkipEndsTheHintsForTheVisitAndLeavesOneHintForEachLaterVisit) {
    MenuRun r;
    mapWith(r, [](shell::GameData_SWCClass&) {});
    ASSERT_GE(untilHint(r, 80), 0);
    r.sounds();
    ASSERT_TRUE(r.tap("btnSkip"));
    EXPECT_TRUE(r.data().isSkip);
    EXPECT_FALSE(r.find("btnSkip"));
    EXPECT_EQ(r.map()->walkClip().currentLabel(), "goback");
    EXPECT_EQ(r.map()->speechClip()->currentLabel(), "normal");
    EXPECT_EQ(r.map()->clip("hand").currentFrame(), 1);
    EXPECT_TRUE(MenuRun::has(r.sounds(), "play:ClickSound_Selection"));
    // Five times the normal wait, so a timer still running would have brought her back.
    r.ticks(300);
    EXPECT_EQ(r.map()->walkClip().currentFrame(), 1) << "no further hint on this visit";
    EXPECT_FALSE(r.map()->isWait);

    // The next visit: she comes once, hints, and stays away.
    ASSERT_TRUE(r.tap("BtnHome"));
    ASSERT_TRUE(r.tap("btnPlay"));
    ASSERT_GE(r.until(3, [&] { return r.module() == "Selection"; }), 0);
    // isSkip does not keep her from coming on a later visit: she still arrives after the usual
    // wait. The 300 ticks after she has gone show that no second hint follows.
    ASSERT_GE(untilHint(r, 80), 0);
    ASSERT_GE(r.until(100, [&] { return r.map()->walkClip().currentFrame() == 1; }), 0);
    r.ticks(300);
    EXPECT_EQ(r.map()->walkClip().currentFrame(), 1);
}

TEST(MapGuide, SkipWhileSheIsAwayPlaysHerLeavingOnceMore) {
    MenuRun r;
    mapWith(r, [](shell::GameData_SWCClass&) {});
    ASSERT_GE(untilHint(r, 80), 0);
    ASSERT_GE(r.until(100, [&] { return r.map()->walkClip().currentFrame() == 1; }), 0);
    ASSERT_TRUE(r.tap("btnSkip"));  // still shown after her first arrival
    EXPECT_EQ(r.map()->walkClip().currentLabel(), "goback");
    // Skip sends her to "goback" although she was already away, so the clip has to run back to
    // frame 1 before her absence can be checked.
    ASSERT_GE(r.until(3, [&] { return r.map()->walkClip().currentFrame() == 1; }), 0);
    r.ticks(200);
    EXPECT_EQ(r.map()->walkClip().currentFrame(), 1);
}

}  // namespace
}  // namespace menutest
