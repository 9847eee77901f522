// The starter bonus: 100 coins once per installation, by Collect, Close or
// the back key while the panel waits.

#include <gtest/gtest.h>

#include "menus/map/map_clips.hpp"
#include "menus/support/menu_run.hpp"

namespace menutest {
namespace {

std::string counter(MenuRun& r) { return r.map()->clip("diamondMc").text("txtDiamonds").text; }
// bonus() is null once the panel has gone, so this may be called only while the panel is up.
platform::Clip& coinDrop(MenuRun& r) { return r.map()->bonus()->panel().clip("diamondAnim"); }
bool stored(MenuRun& r, const std::string& entry) {
    // Appended piece by piece: GCC 12 misreads literal + temporary as an overlapping copy.
    std::string text = " ";
    text += r.game->recordText();
    text += " ";
    // The spaces on both sides make the match cover a whole entry: "numberOfDiamonds=100" is not
    // found in "numberOfDiamonds=1000".
    return text.find(" " + entry + " ") != std::string::npos;
}

void waitForPanel(MenuRun& r) {
    // The panel must exist before the wait, and only when bonusWaiting() is true does it accept
    // Collect, Close or the back key.
    ASSERT_NE(r.map()->bonus(), nullptr);
    ASSERT_GE(r.until(10, [&] { return r.map()->bonusWaiting(); }), 0);
}

TEST(StarterBonus, CollectPlaysTheCoinsThenGrantsAndClosesAndPomsyGreets) {
    MenuRun r;
    r.toMap();
    EXPECT_EQ(r.state(), "bonus");
    EXPECT_EQ(counter(r), "0");
    waitForPanel(r);
    r.sounds();
    ASSERT_TRUE(r.tap("btnCollect"));
    EXPECT_TRUE(MenuRun::has(r.sounds(), "play:ClickSound_Selection"));
    // The coins sound at the animation's frame 4 and land at its frame 10.
    ASSERT_GE(r.until(10, [&] { return coinDrop(r).currentFrame() == 4; }), 0);
    EXPECT_TRUE(MenuRun::has(r.sounds(), "play:DiamondsAdded_Selection"));
    // The tap and the sound grant nothing yet. The total changes at frame 10, together with both
    // counters and the stored record.
    EXPECT_EQ(r.data().TotalDiamonds, 0);
    ASSERT_GE(r.until(10, [&] { return coinDrop(r).currentFrame() == 10; }), 0);
    EXPECT_EQ(r.data().TotalDiamonds, 100);
    EXPECT_EQ(counter(r), "100");
    EXPECT_EQ(r.map()->bonus()->panel().clip("diamondMc").text("txtDiamonds").text, "100");
    EXPECT_TRUE(stored(r, "numberOfDiamonds=100"));
    // The coins and the cleared bonus flag are in the record together while the panel is still up,
    // so ending the game from here on cannot bring a second grant.
    EXPECT_TRUE(stored(r, "bonus=false"));
    ASSERT_GE(r.until(5, [&] { return r.map()->bonus() == nullptr; }), 0);
    EXPECT_EQ(r.state(), "selection");
    // The panel has closed by itself after Collect; the total is read again to show that this
    // closing adds no second hundred.
    EXPECT_EQ(r.data().TotalDiamonds, 100);

    // She walks in, says hi, invites the child along with the hand, leaves.
    platform::Clip& walk = r.map()->walkClip();
    ASSERT_GE(r.until(3, [&] { return walk.currentFrame() == 3; }), 0);
    EXPECT_EQ(r.map()->speechClip()->currentLabel(), "hi");
    ASSERT_GE(r.until(60, [&] { return r.map()->speechClip()->currentLabel() == "comealong"; }), 0);
    EXPECT_TRUE(MenuRun::has(r.sounds(), "play:Hifriends_Letsplaywithmyducks"));
    EXPECT_EQ(r.map()->clip("hand").currentFrame(), 2);
    ASSERT_GE(r.until(60, [&] { return walk.currentLabel() == "goback"; }), 0);
    EXPECT_TRUE(MenuRun::has(r.sounds(), "play:Comealongtomeetmyducks"));
    // 60 frames after the end of her line she comes back to point at level 1.
    int back = r.until(100, [&] { return r.map()->speechClip() && r.map()->speechClip()->currentLabel() == "Level1"; });
    // 60 frames is the wait itself; up to 4 more leave room for her walk in before the speech clip
    // stands at "Level1".
    EXPECT_GE(back, 60);
    EXPECT_LE(back, 64);
    EXPECT_EQ(r.map()->clip("hand").currentLabel(), "Level1");
    EXPECT_DOUBLE_EQ(walk.x, 430.65);
}

enum class Way { Collect, Close, Back };

TEST(StarterBonus, EachWayGrantsOneHundredOnceAndForTheInstallation) {
    for (Way way : {Way::Collect, Way::Close, Way::Back}) {
        MenuRun r;
        r.toMap();
        waitForPanel(r);
        if (way == Way::Collect) {
            ASSERT_TRUE(r.tap("btnCollect"));
        } else if (way == Way::Close) {
            ASSERT_TRUE(r.tap("btnClose"));
        } else {
            r.back();
        }
        // The limit is set by the slowest way, Collect, which has to play the coins before it
        // closes.
        ASSERT_GE(r.until(30, [&] { return r.map()->bonus() == nullptr; }), 0);
        // A few more ticks give a late second grant the chance to show in the total.
        r.ticks(5);
        EXPECT_EQ(r.data().TotalDiamonds, 100) << int(way);
        EXPECT_EQ(r.state(), "selection");
        EXPECT_FALSE(r.map()->canClick) << "the level buttons wait for her greeting";
        EXPECT_TRUE(stored(r, "numberOfDiamonds=100"));
        EXPECT_TRUE(stored(r, "bonus=false"));
        // The next back key returns to the title.
        r.back();
        EXPECT_EQ(r.module(), "Welcome");
        // Never again on this installation.
        r.restart();
        r.toMap();
        EXPECT_EQ(r.map()->bonus(), nullptr);
        EXPECT_EQ(r.state(), "selection");
        EXPECT_EQ(r.data().TotalDiamonds, 100);
    }
}

TEST(StarterBonus, CloseOrBackDuringTheCoinAnimationGrantsOnce) {
    for (bool byBack : {false, true}) {
        MenuRun r;
        r.toMap();
        waitForPanel(r);
        ASSERT_TRUE(r.tap("btnCollect"));
        // 3 ticks leave the coins well short of frame 10, so the hundred checked below comes from
        // closing, not from the animation.
        r.ticks(3);
        // The panel still counts as waiting while the coins fall, which is why Close and the back
        // key are accepted here.
        ASSERT_TRUE(r.map()->bonusWaiting());
        if (byBack)
            r.back();
        else
            ASSERT_TRUE(r.tap("btnClose"));
        EXPECT_EQ(r.map()->bonus(), nullptr);
        // Long enough for the rest of the animation, had it gone on and reached its own grant.
        r.ticks(20);
        EXPECT_EQ(r.data().TotalDiamonds, 100);
    }
}

TEST(StarterBonus, TheBackKeyWhileThePanelClosesDoesNothing) {
    MenuRun r;
    r.toMap();
    waitForPanel(r);
    ASSERT_TRUE(r.tap("btnCollect"));
    // "ani2" is reached after the coins have been granted. The panel is no longer waiting but the
    // state word is still "bonus", so the key neither grants again nor leaves the map.
    ASSERT_GE(r.until(12, [&] { return r.map()->bonus()->currentLabel() == "ani2"; }), 0);
    r.back();
    EXPECT_EQ(r.module(), "Selection");
    EXPECT_EQ(r.state(), "bonus");
    ASSERT_GE(r.until(5, [&] { return r.map()->bonus() == nullptr; }), 0);
    EXPECT_EQ(r.data().TotalDiamonds, 100);
}

TEST(StarterBonus, ThePanelTakesNothingBeforeItWaits) {
    MenuRun r;
    r.toMap();
    // Still opening: no tick has brought it to "ani1".
    ASSERT_FALSE(r.map()->bonusWaiting());
    r.sounds();
    // A true result only says that the hit test landed on the button. That the panel ignored it is
    // shown by the unchanged total, the coins still at frame 1 and the missing click sound.
    ASSERT_TRUE(r.tap("btnClose"));
    ASSERT_TRUE(r.tap("btnCollect"));
    r.back();
    EXPECT_EQ(r.data().TotalDiamonds, 0);
    EXPECT_EQ(coinDrop(r).currentFrame(), 1);
    EXPECT_NE(r.map()->bonus(), nullptr);
    EXPECT_FALSE(MenuRun::has(r.sounds(), "play:ClickSound_Selection"));
    // The ignored taps and key must not have disturbed the opening: the panel still reaches its
    // waiting state.
    waitForPanel(r);
}

TEST(StarterBonus, LeavingBeforeTheGrantShowsThePanelAgain) {
    MenuRun r;
    r.toMap();
    waitForPanel(r);
    // Nothing has been granted, so the record still holds "bonus=true" and the next launch offers
    // the panel again.
    r.restart();  // the application ends with the panel up
    r.toMap();
    EXPECT_NE(r.map()->bonus(), nullptr);
    EXPECT_EQ(r.data().TotalDiamonds, 0);
    EXPECT_TRUE(stored(r, "bonus=true"));
}

}  // namespace
}  // namespace menutest
