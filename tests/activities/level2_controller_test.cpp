// Level 2's controller where it differs from the other levels: the
// foreground notice over the level-complete screen brings the cheer back
// without ending the pause, and the level starts again running.

#include <gtest/gtest.h>

#include "activities/support/duck_bath_run.hpp"
#include "level/level_up_screen.hpp"

using namespace duckbath;

namespace {

// The step's own hand-off, at once.
void handOff(DuckBath& d) {
    d.act([&] {
        d.board().isLevelUp = true;
        d.level()->createLevelUp();
    });
}

TEST(DuckBathController, TheForegroundCheersOverTheLevelCompleteScreenAndStaysPaused) {
    DuckBath d;
    handOff(d);
    ASSERT_NE(d.level()->levelUp(), nullptr);
    d.background();
    EXPECT_TRUE(d.board().Paused);
    EXPECT_FALSE(d.level()->pauseShown()) << "no pause screen over the level-complete screen";
    d.sounds();
    d.foreground();
    EXPECT_TRUE(d.board().Paused) << "level 2 keeps the pause until Replay or leaving";
    EXPECT_TRUE(has(d.sounds(), "play:LaughSound")) << "the cheer the pause held back";
    EXPECT_EQ(d.label("@LevelUp_Level2/levelUp/duck/lvlpomsy1/lvlpomsy2"), "laugh");
    EXPECT_EQ(d.musicVolume(), 70);
    EXPECT_EQ(d.effectsVolume(), 100);

    d.act([&] { d.level()->startLevel(); });
    EXPECT_FALSE(d.board().Paused);
    ASSERT_NE(d.step(), nullptr);
    EXPECT_FALSE(d.board().isLevelUp) << "a new activity clears the hand-off";
    ASSERT_TRUE(d.untilLabel("pomsy1", "duckjumpout", 10)) << "Replay's story runs";
}

TEST(DuckBathController, TheForegroundAfterAPauseLeavesTheLevelSilentUntilPlay) {
    DuckBath d;
    d.background();
    d.foreground();
    EXPECT_EQ(d.board().GameState, "pause");
    EXPECT_EQ(d.musicVolume(), 0);
    EXPECT_EQ(d.effectsVolume(), 0);
    ASSERT_TRUE(d.tap("btnPlay"));
    EXPECT_EQ(d.board().GameState, "game");
    EXPECT_EQ(d.musicVolume(), 80);
    EXPECT_EQ(d.effectsVolume(), 80);
}

}  // namespace
