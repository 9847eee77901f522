// Pause with its snapshot, the back key in every level state, the
// foreground and background notices and the volume rule, and the pause
// screen of every level with its toggles and its per-level rows.

#include <gtest/gtest.h>

#include "level/support/level_run.hpp"

using namespace leveltest;

namespace {

// True when some line of the picture names the test activity's class. A null bitmap counts as not
// showing it.
bool describesActivity(const platform::Bitmap* bmp) {
    if (!bmp) return false;
    for (const auto& line : bmp->describe())
        if (line.find("class=Step1_Marshlet") != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(LevelPause, BackgroundPausesTheActivityUnderASnapshotAndPlayResumesIt) {
    LevelRun run;
    run.startLevel(1);
    level::LevelController* level = run.level();

    run.background();
    EXPECT_EQ(run.board().GameState, "pause");
    EXPECT_TRUE(run.board().Paused);
    ASSERT_TRUE(level->pauseShown());
    // The pause screen is topmost in the level, and the snapshot is the lowest child inside that
    // screen, so the buttons stay above the picture.
    EXPECT_EQ(level->childIndex(level->pauseScreen()), static_cast<int>(level->numChildren()) - 1);
    ASSERT_NE(level->pausedBmp(), nullptr);
    EXPECT_EQ(level->pauseScreen()->childIndex(level->pausedBmp()), 0);
    EXPECT_TRUE(describesActivity(level->pausedBmp()));
    EXPECT_NE(level->container(), nullptr) << "the activity stays under the screen";
    EXPECT_EQ(run.musicVolume(), 0);
    EXPECT_EQ(run.effectsVolume(), 0);

    run.foreground();
    EXPECT_TRUE(level->pauseShown()) << "paused until Play or Back";
    EXPECT_EQ(run.musicVolume(), 0);
    EXPECT_EQ(run.effectsVolume(), 0);

    // Drops the events up to here, so the button sound checked at the end can come only from Play.
    run.sounds();
    run.tap("btnPlay");
    EXPECT_FALSE(level->pauseShown());
    EXPECT_NE(level->pauseScreen(), nullptr) << "kept for the next pause";
    // Play throws the picture away but keeps the screen, so the next pause has to take a new one.
    EXPECT_EQ(level->pausedBmp(), nullptr);
    EXPECT_FALSE(run.board().Paused);
    EXPECT_EQ(run.board().GameState, "game");
    EXPECT_EQ(run.musicVolume(), 70);
    EXPECT_EQ(run.effectsVolume(), 100);
    EXPECT_TRUE(has(run.sounds(), "play:SelectionSound"));
}

TEST(LevelPause, ASecondPauseShowsTheSceneOfThatMoment) {
    LevelRun run;
    run.startLevel(1);
    level::LevelController* level = run.level();
    run.background();
    run.foreground();
    run.tap("btnPlay");
    // Changes the scene between the two pauses. A picture left over from the first pause would not
    // show the panel at frame 2.
    run.activity()->openPanel();

    run.background();
    ASSERT_NE(level->pausedBmp(), nullptr);
    bool panelOpen = false;
    for (const auto& line : level->pausedBmp()->describe())
        panelOpen = panelOpen || line.find("foodPanel class=TestFoodPanel frame=2 label=showPanel") != std::string::npos;
    EXPECT_TRUE(panelOpen);
    // A second notice before Play redraws into the same snapshot.
    platform::Bitmap* first = level->pausedBmp();
    // With the screen already up, the second notice must neither add another bitmap nor move the
    // existing one from the bottom.
    run.background();
    EXPECT_EQ(level->pausedBmp(), first);
    EXPECT_EQ(level->pauseScreen()->childIndex(first), 0);
}

TEST(LevelPause, BackOnThePauseScreenResumesWithoutTheButtonSoundAndKeepsAnOpenPanel) {
    LevelRun run;
    run.startLevel(1);
    // An open panel puts the state at "popup". Pausing overwrites that with "pause", so the
    // earlier state has to be remembered for the resume to bring back "popup" instead of "game".
    run.activity()->openPanel();
    run.background();
    run.foreground();
    run.sounds();
    run.back();
    EXPECT_FALSE(run.level()->pauseShown());
    EXPECT_EQ(run.board().GameState, "popup");
    EXPECT_FALSE(has(run.sounds(), "play:SelectionSound"));

    // Back undoes one layer at a time: the first press ended the pause, this one closes the panel,
    // and the next leaves for the map.
    run.back();  // closes the panel
    EXPECT_EQ(run.activityLog().removePopups, 1);
    EXPECT_EQ(run.board().GameState, "game");
    run.back();
    EXPECT_EQ(run.moduleName(), "Selection");
}

TEST(LevelPause, TheIntroIsOnlySilencedAndComesBackWithTheForeground) {
    LevelRun run;
    run.loadLevel(1);
    run.background();
    EXPECT_FALSE(run.level()->pauseShown());
    // During the intro the notice sets Paused and mutes, but no screen is shown and the state
    // stays "tutorial". The foreground restores the sound without touching Paused.
    EXPECT_TRUE(run.board().Paused);
    EXPECT_EQ(run.board().GameState, "tutorial");
    EXPECT_EQ(run.musicVolume(), 0);
    run.foreground();
    EXPECT_EQ(run.musicVolume(), 70);
    EXPECT_EQ(run.effectsVolume(), 100);
    EXPECT_TRUE(run.board().Paused) << "until Start";
    run.ticks(1);
    run.tap("btnStart");
    EXPECT_FALSE(run.board().Paused);
    EXPECT_EQ(run.board().GameState, "game");
}

TEST(LevelPause, MutedMusicStaysOffAfterPlayAndIntoTheNextLevel) {
    LevelRun run;
    run.startLevel(1);
    run.background();
    run.foreground();
    // Emptied here so that the list can be required to be empty after the toggle.
    run.sounds();
    // Tapping "s1" turns the music off. The button clip moves to frame 2, and the change goes both
    // to the host's switch and to the level's own board.
    run.tap("s1");
    EXPECT_EQ(run.clip("musicBnEffects")->currentFrame(), 2);
    EXPECT_TRUE(run.host().MUSIC_OFF);
    EXPECT_TRUE(run.board().musicOff);
    EXPECT_TRUE(run.sounds().empty()) << "a toggle makes nothing audible";
    run.tap("btnPlay");
    EXPECT_EQ(run.musicVolume(), 0);
    EXPECT_EQ(run.effectsVolume(), 100);

    // One press is enough, since Play has put the state back to "game" and no panel is open.
    run.back();  // to the map; the host's switch outlives the level
    run.loadLevel(2);
    EXPECT_EQ(run.musicVolume(), 0);
    EXPECT_EQ(run.effectsVolume(), 100);
    // The two switches part here: the host's keeps level 2 silent, while the board of the new
    // level starts with musicOff clear.
    EXPECT_FALSE(run.board().musicOff);
}

TEST(LevelPause, TogglesBackAndForthBringBothBackAndShowTheHostSwitchesOnOpening) {
    LevelRun run;
    run.startLevel(1);
    run.host().SOUND_OFF = true;  // muted from the activity's drop-down earlier
    run.background();
    run.foreground();
    // Frame 1 shows a switch as on and frame 2 as off. The screen has to take both from the host
    // when it opens, as nothing on it has been tapped yet.
    EXPECT_EQ(run.clip("musicBnEffects")->currentFrame(), 1);
    EXPECT_EQ(run.clip("soundBnEffects")->currentFrame(), 2);
    // "s4" turns the effects back on, then "s1" and "s2" turn the music off and on again, so both
    // switches end up clear.
    run.tap("s4");
    run.tap("s1");
    run.tap("s2");
    EXPECT_FALSE(run.host().MUSIC_OFF);
    EXPECT_FALSE(run.host().SOUND_OFF);
    run.tap("btnPlay");
    EXPECT_EQ(run.musicVolume(), 70);
    EXPECT_EQ(run.effectsVolume(), 100);
}

TEST(LevelPause, CheckMuteOrUnmuteInTheBackgroundLeavesBothSilent) {
    LevelRun run;
    run.load("selection");
    // The app is already in the background when the level loads, so its first volume setting must
    // give 0 and not the usual 70 and 100.
    run.background();
    run.loadLevel(1);
    EXPECT_EQ(run.musicVolume(), 0);
    EXPECT_EQ(run.effectsVolume(), 0);
}

TEST(LevelPause, TheLevelCompleteScreenIsOnlySilencedAndBackLeavesWithoutItsSideEffects) {
    LevelRun run;
    run.startLevel(1);
    run.completeLevel();
    run.background();
    EXPECT_FALSE(run.level()->pauseShown());
    EXPECT_TRUE(run.board().Paused);
    EXPECT_EQ(run.musicVolume(), 0);
    run.foreground();
    // With the level-up on, the foreground notice clears Paused by itself. In the intro it stays
    // set until Start.
    EXPECT_FALSE(run.board().Paused);
    EXPECT_EQ(run.musicVolume(), 70);
    // Read before Back, to show that leaving this way adds no coins to the total.
    int coins = run.record().TotalDiamonds;
    run.back();
    EXPECT_EQ(run.moduleName(), "Selection");
    EXPECT_FALSE(run.record().isLevel1Done) << "only Next and Home mark the level";
    EXPECT_EQ(run.record().TotalDiamonds, coins);
}

// --- every level's pause screen ---------------------------------------------------------

struct PauseCase {
    int level;
    // The instance name of the Home button, which level 1 spells "BtnHome" and the other levels
    // "btnHome". The tap looks the clip up by this name.
    const char* home;
    const char* buttonAsset;
    // The volumes expected after Play with neither switch muted. They differ by level, so they
    // cannot be taken from level 1.
    int resumeMusic;
    int resumeEffects;
};

// Printed by GoogleTest in place of the raw bytes of the row.
void PrintTo(const PauseCase& c, std::ostream* os) { *os << "level " << c.level; }

class EveryPauseScreen : public ::testing::TestWithParam<PauseCase> {};

TEST_P(EveryPauseScreen, PlayResumesAtTheLevelsVolumes) {
    const PauseCase& c = GetParam();
    LevelRun run;
    run.startLevel(c.level);
    run.background();
    run.foreground();
    ASSERT_TRUE(run.level()->pauseShown());
    EXPECT_EQ(run.reachable("bigHand"), false);
    run.tap("btnPlay");
    EXPECT_FALSE(run.level()->pauseShown());
    EXPECT_EQ(run.musicVolume(), c.resumeMusic);
    EXPECT_EQ(run.effectsVolume(), c.resumeEffects);
    EXPECT_TRUE(has(run.sounds(), std::string("play:") + c.buttonAsset));
}

// The app leaves as a hand-off begins: the screen shows, and the foreground
// notice, with the level-up on, clears Paused under it. The screen standing
// is the pause all the same: Play resumes the level and Home leaves it, in
// every level, or a child without a back key is stuck there.
TEST_P(EveryPauseScreen, PlayAndHomeActWhileTheScreenStandsAfterTheForegroundClearedPaused) {
    const PauseCase& c = GetParam();
    // Play and Home each end the pause, so each needs a run of its own, and the trace tells which
    // of the two failed.
    for (bool home : {false, true}) {
        SCOPED_TRACE(home ? "Home" : "Play");
        LevelRun run;
        run.startLevel(c.level);
        run.background();
        ASSERT_TRUE(run.level()->pauseShown());
        // Set by hand once the screen is up, which gives the state of an app that left in the
        // middle of the hand-off.
        run.board().isLevelUp = true;
        run.foreground();
        run.board().Paused = false;  // as the level-up row of the foreground notice leaves it
        ASSERT_TRUE(run.level()->pauseShown());
        // Taken just before the tap, so the button's sound cannot be mistaken for an earlier one.
        run.sounds();
        run.tap(home ? c.home : "btnPlay");
        EXPECT_TRUE(has(run.sounds(), std::string("play:") + c.buttonAsset));
        if (home) {
            EXPECT_EQ(run.moduleName(), "Welcome");
        } else {
            EXPECT_FALSE(run.level()->pauseShown());
            EXPECT_FALSE(run.board().Paused);
            EXPECT_EQ(run.board().GameState, "game");
        }
    }
}

TEST_P(EveryPauseScreen, HomeLeavesForTheTitleMenuWithTheButtonSound) {
    const PauseCase& c = GetParam();
    LevelRun run;
    run.startLevel(c.level);
    // No foreground notice follows here: Home has to leave straight from the paused state, with
    // the volumes still at 0.
    run.background();
    run.sounds();
    run.tap(c.home);
    EXPECT_EQ(run.moduleName(), "Welcome");
    EXPECT_TRUE(has(run.sounds(), std::string("play:") + c.buttonAsset)) << "played after the level is gone";
}

// Levels 2 to 5 resume at 80 and 80, the others at 70 and 100. Levels 1 to 5 share one button
// sound, while 6 to 9 each name their own.
INSTANTIATE_TEST_SUITE_P(Levels, EveryPauseScreen,
                         ::testing::Values(PauseCase{1, "BtnHome", "SelectionSound", 70, 100},
                                           PauseCase{2, "btnHome", "SelectionSound", 80, 80},
                                           PauseCase{3, "btnHome", "SelectionSound", 80, 80},
                                           PauseCase{4, "btnHome", "SelectionSound", 80, 80},
                                           PauseCase{5, "btnHome", "SelectionSound", 80, 80},
                                           PauseCase{6, "btnHome", "ClickSound_Level6", 70, 100},
                                           PauseCase{7, "btnHome", "SelectionSound_Level7", 70, 100},
                                           PauseCase{8, "btnHome", "SelectionSound_Level8", 70, 100},
                                           PauseCase{9, "btnHome", "SelectionSound_Level9", 70, 100}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });
