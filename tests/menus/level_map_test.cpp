// The level map screen and its module: the buttons, the counter, the
// drop-down, leaving, the frame rate and the volumes.

#include <gtest/gtest.h>

#include "menus/support/menu_run.hpp"

namespace menutest {
namespace {

using Sounds = audio::SoundController_Selection;

// Drives the game from the title to the level map and checks what a player would see and hear
// there. quietMap is the usual start: it switches the one-time bonus off and sets a known total
// while the title is still up, then taps play and waits for the map module. Tests then tap by
// instance name and read the module, the clips' frames and labels, the sound controller's volumes
// and the log of sounds. Reading that log also empties it, so a bare sounds() call before a step
// discards what went before.
void quietMap(MenuRun& r) {
    r.toTitle();
    r.data().getOneTimeBonus = false;
    r.data().TotalDiamonds = 240;
    ASSERT_TRUE(r.tap("btnPlay"));
    ASSERT_GE(r.until(3, [&] { return r.module() == "Selection"; }), 0);
}

TEST(LevelMap, FromTheFirstFrameEveryLevelIsOpenAndTheCounterShowsTheTotal) {
    MenuRun r;
    quietMap(r);
    EXPECT_EQ(r.rt->stage().frameRate, 30);
    r.ticks(1);
    // Starts at 2 because level 1 has no lock to check; its button is also spelled differently, as
    // level1.
    for (int n = 2; n <= 9; ++n) {
        const std::string level = "Level" + std::to_string(n);
        EXPECT_EQ(r.map()->clip(level).currentLabel(), "unlock") << level;
        EXPECT_EQ(r.map()->clip(level + "_Lck").currentLabel(), "blank") << level;
        EXPECT_EQ(r.map()->clip(level + "_Tag").currentLabel(), "blank") << level;
    }
    EXPECT_EQ(r.map()->clip("diamondMc").currentFrame(), 2);
    EXPECT_EQ(r.map()->clip("diamondMc").text("txtDiamonds").text, "240");
    EXPECT_FALSE(r.find("btnSkip"));
    // A tap on a lock or a tag reaches its button.
    platform::Node& lock = r.map()->need("Level4_Lck");
    platform::Rect box = lock.stageBounds();
    // The middle of the lock must give the level button, so the lock drawn over it does not
    // swallow the tap.
    EXPECT_EQ(r.rt->pointer().hitTest({box.x + box.width / 2, box.y + box.height / 2}), &r.map()->need("Level4"));
}

TEST(LevelMap, ALevelButtonLeavesSilentlyForItsLevelWithoutSaving) {
    struct Case {
        const char* button;
        const char* module;
    };
    for (Case c : {Case{"level1", "Level1"}, Case{"Level2", "Level2"}, Case{"Level9", "Level9"}}) {
        MenuRun r;
        quietMap(r);
        // Taken before the tap, to show at the end that leaving wrote nothing to the record.
        const std::string stored = r.game->recordText();
        Sounds* sc = r.mapStatics().soundController.get();
        r.sounds();
        ASSERT_TRUE(r.tap(c.button));
        // Kept in a variable because both checks need the same sounds and a second read would find
        // none.
        auto heard = r.sounds();
        EXPECT_TRUE(MenuRun::has(heard, "stop:Selection_Featherly")) << c.button;
        EXPECT_FALSE(MenuRun::has(heard, "play:ClickSound_Selection")) << c.button;
        // Checked straight after the tap, before the wait for the level, so the volumes drop at
        // the leaving itself.
        EXPECT_DOUBLE_EQ(sc->musicMaster(), 0);
        EXPECT_DOUBLE_EQ(sc->soundMaster(), 0);
        ASSERT_GE(r.until(3, [&] { return r.module() == c.module; }), 0) << c.button;
        EXPECT_EQ(r.game->recordText(), stored);
    }
}

TEST(LevelMap, UntilSheHasGreetedOnlyLevelOneWorks) {
    // Goes to the map without quietMap, which would switch off the bonus this test waits for.
    MenuRun r;
    r.toMap();
    ASSERT_GE(r.until(10, [&] { return r.map()->bonusWaiting(); }), 0);
    ASSERT_TRUE(r.tap("btnClose"));
    r.ticks(5);
    r.sounds();
    ASSERT_TRUE(r.tap("Level3"));
    r.ticks(1);
    // The tap did reach the button, as its result shows, but the map stays and no click is heard.
    EXPECT_EQ(r.module(), "Selection");
    EXPECT_FALSE(MenuRun::has(r.sounds(), "play:ClickSound_Selection"));
    ASSERT_TRUE(r.tap("level1"));
    ASSERT_GE(r.until(3, [&] { return r.module() == "Level1"; }), 0);
}

TEST(LevelMap, TheDropDownStaysOpenForTheTogglesAndHomeAndClosesSilentlyOtherwise) {
    MenuRun r;
    quietMap(r);
    // Frame 1 is the closed drop-down and frame 2 the open one.
    platform::Clip& settings = r.map()->clip("BtnSetting");
    r.sounds();
    ASSERT_TRUE(r.tap("BtnSetting"));
    EXPECT_EQ(settings.currentFrame(), 2);
    EXPECT_TRUE(MenuRun::has(r.sounds(), "play:ClickSound_Selection"));
    for (const char* b : {"s1", "s2", "s3", "s4"}) {
        ASSERT_TRUE(r.tap(b)) << b;
        EXPECT_EQ(settings.currentFrame(), 2) << b;
    }
    // A tap on the map itself closes it without a sound.
    r.sounds();
    // Pressed by position, because the target is the bare map and not a named button.
    r.rt->pointer().press(400, 400);
    r.rt->pointer().release(400, 400);
    EXPECT_EQ(settings.currentFrame(), 1);
    EXPECT_TRUE(r.sounds().empty());
    // A second tap on the button closes it with a click.
    ASSERT_TRUE(r.tap("BtnSetting"));
    // Drops the click of the opening tap, so the click found below can only come from the closing
    // one.
    r.sounds();
    ASSERT_TRUE(r.tap("BtnSetting"));
    EXPECT_EQ(settings.currentFrame(), 1);
    EXPECT_TRUE(MenuRun::has(r.sounds(), "play:ClickSound_Selection"));
}

TEST(LevelMap, TheMusicToggleActsOnThePressAndTheHostsSwitchCarriesOn) {
    MenuRun r;
    quietMap(r);
    ASSERT_TRUE(r.tap("BtnSetting"));
    platform::Node* s1 = r.find("s1");
    ASSERT_NE(s1, nullptr);
    auto at = r.rt->pointer().reachablePoint(*s1);
    r.rt->pointer().press(at->x, at->y);  // no release yet
    // Checked between press and release: the switch must not wait for the finger to lift.
    EXPECT_TRUE(r.host().MUSIC_OFF);
    EXPECT_DOUBLE_EQ(r.mapStatics().soundController->musicMaster(), 0);
    r.rt->pointer().release(at->x, at->y);
    // The title and the next map keep the music off.
    ASSERT_TRUE(r.tap("BtnHome"));
    ASSERT_EQ(r.module(), "Welcome");
    EXPECT_DOUBLE_EQ(r.welcome()->soundController()->musicMaster(), 0);
    ASSERT_TRUE(r.tap("btnPlay"));
    ASSERT_GE(r.until(3, [&] { return r.module() == "Selection"; }), 0);
    EXPECT_DOUBLE_EQ(r.mapStatics().soundController->musicMaster(), 0);
    r.background();
    r.foreground();
    // Coming back to the foreground restores the effects to 1.0 but must not bring back music that
    // the player has switched off.
    EXPECT_DOUBLE_EQ(r.mapStatics().soundController->musicMaster(), 0);
    EXPECT_DOUBLE_EQ(r.mapStatics().soundController->soundMaster(), 1.0);
    ASSERT_TRUE(r.tap("BtnSetting"));
    // The new map's toggle has to show the carried-over switch too, on its frame 2.
    EXPECT_EQ(r.clip("musicBnEffects")->currentFrame(), 2);
}

TEST(LevelMap, HomeAndTheBackKeyReturnToTheTitleWithoutAnAudibleClick) {
    // Both ways out must end in the same state; only the button has a click to examine.
    for (bool byKey : {false, true}) {
        MenuRun r;
        quietMap(r);
        if (byKey) {
            r.back();
        } else {
            ASSERT_TRUE(r.tap("BtnHome"));
        }
        EXPECT_EQ(r.module(), "Welcome");
        EXPECT_EQ(r.host().GameState, "menu1");
        Sounds* sc = r.mapStatics().soundController.get();
        EXPECT_DOUBLE_EQ(sc->soundMaster(), 0) << "the map is silent once it has left";
        if (!byKey) {
            // The click started after the leaving, at volume 0.
            const auto& channel = sc->effect(Sounds::SOUND_CLICK)->channel();
            // The click must really have been given a channel, otherwise there would be no volume
            // to read below.
            ASSERT_TRUE(channel);
            EXPECT_DOUBLE_EQ(r.hs->sound.channel(*channel)->volume, 0);
        }
    }
}

TEST(LevelMap, TheMapsVolumesOnEntryInTheBackgroundAndBack) {
    MenuRun r;
    quietMap(r);
    Sounds* sc = r.mapStatics().soundController.get();
    EXPECT_DOUBLE_EQ(sc->musicMaster(), 0.7);
    EXPECT_DOUBLE_EQ(sc->soundMaster(), 1.0);
    r.background();
    EXPECT_DOUBLE_EQ(sc->musicMaster(), 0);
    EXPECT_DOUBLE_EQ(sc->soundMaster(), 0);
    r.foreground();
    // The volumes return to those of the entry, 0.7 for music and 1.0 for effects, and not to one
    // common level.
    EXPECT_DOUBLE_EQ(sc->musicMaster(), 0.7);
    EXPECT_DOUBLE_EQ(sc->soundMaster(), 1.0);
    EXPECT_TRUE(r.hs->lifecycle.keepAwake());
}

}  // namespace
}  // namespace menutest
