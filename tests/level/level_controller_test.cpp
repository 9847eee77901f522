// A level's frame from the map's request to leaving: the intro with the
// music, Start and the activity slot, the hand-off to the level-complete
// screen with the level snapshot, Replay, the two clearing passes and the
// blackboard that survives between visits.

#include <gtest/gtest.h>

#include "level/intro_screen.hpp"
#include "activities/level1/level1_controller.hpp"
#include "level/support/level_run.hpp"

using namespace leveltest;

namespace {

// A missing bitmap gives no lines, so a check on its content fails in the ordinary way instead of
// dereferencing null.
std::vector<std::string> snapshotLines(const platform::Bitmap* bmp) { return bmp ? bmp->describe() : std::vector<std::string>{}; }

// A substring match: what may be any part of a line, so the other details in that line need not be
// known.
bool mentions(const std::vector<std::string>& lines, const std::string& what) {
    for (const auto& l : lines)
        if (l.find(what) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(LevelController, MapRequestShowsTheIntroWithTheMusicAndStartBuildsTheActivity) {
    LevelRun run;
    // Empties the event list, so the next reading holds only what loading the level played.
    run.sounds();
    run.loadLevel(1);
    level::LevelController* level = run.level();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(run.moduleName(), "Level1");
    EXPECT_EQ(run.host().GameState, "play");
    EXPECT_EQ(run.board().GameState, "tutorial");
    ASSERT_NE(level->tutorial(), nullptr);
    // Index 0 is the bottom of the level's display list. The activity, by contrast, is expected at
    // the top, at numChildren() - 1.
    EXPECT_EQ(level->childIndex(level->tutorial()), 0);
    EXPECT_NE(level->pauseScreen(), nullptr) << "made by Main";
    EXPECT_FALSE(level->pauseShown());
    EXPECT_EQ(run.rt->stage().frameRate, 30);
    EXPECT_TRUE(has(run.sounds(), "play:IngameSound1"));
    EXPECT_EQ(run.musicVolume(), 70);
    EXPECT_EQ(run.effectsVolume(), 100);

    run.board().Paused = true;  // as a background notice during the intro leaves it
    run.ticks(1);
    run.tap("btnStart");
    EXPECT_EQ(run.level()->tutorial(), nullptr);
    ASSERT_NE(run.activity(), nullptr);
    EXPECT_EQ(run.activity()->parent(), level);
    EXPECT_EQ(level->childIndex(run.activity()), static_cast<int>(level->numChildren()) - 1);
    EXPECT_EQ(run.board().GameState, "game");
    EXPECT_FALSE(run.board().Paused) << "an activity never starts frozen";
    EXPECT_EQ(run.activityLog().inits, 1);
    // The earlier reading took the music's play event out of the list, so finding it here would
    // mean that Start had begun the track a second time.
    auto events = run.sounds();
    EXPECT_FALSE(has(events, "play:IngameSound1")) << "the intro's music plays on";
    EXPECT_FALSE(has(events, "stop:IngameSound1"));
    EXPECT_TRUE(has(events, "play:SelectionSound")) << "the Start sound follows the activity";
}

TEST(LevelController, CompletionLaysTheSnapshotUnderTheLevelCompleteScreenAndKeepsTheMusic) {
    LevelRun run;
    run.startLevel(1);
    level::LevelController* level = run.level();
    run.activity()->openPanel();  // something of the activity to see in the picture
    // Opened and closed again, the panel rests on frame 3 at "end". That is the trace of the
    // activity looked for in the snapshot below.
    run.act([&] { run.activity()->removePopup(); });
    run.completeLevel();

    ASSERT_NE(level->levelBmp(), nullptr);
    // The picture lies at the very bottom and the level-complete screen at the very top, so it
    // takes the place of the activity that is released here.
    EXPECT_EQ(level->childIndex(level->levelBmp()), 0);
    EXPECT_TRUE(mentions(snapshotLines(level->levelBmp()), "class=Step1_Marshlet"));
    EXPECT_TRUE(mentions(snapshotLines(level->levelBmp()), "foodPanel class=TestFoodPanel frame=3 label=end"));
    EXPECT_EQ(level->container(), nullptr);
    // The activity is told exactly once to drop its listeners before it goes.
    EXPECT_EQ(run.activityLog().removeListeners, 1);
    ASSERT_NE(run.levelUp(), nullptr);
    EXPECT_EQ(level->childIndex(run.levelUp()), static_cast<int>(level->numChildren()) - 1);
    EXPECT_EQ(run.board().GameState, "game");
    EXPECT_TRUE(run.board().isLevelUp);
    EXPECT_FALSE(has(run.sounds(), "stop:IngameSound1")) << "the music goes on under the screen";
}

TEST(LevelController, ReplayRestartsTheMusicOverTheFirstSnapshotAndASecondCompletionRedrawsIt) {
    LevelRun run;
    run.startLevel(1);
    level::LevelController* level = run.level();
    run.completeLevel();
    // Kept to compare identity later: the second completion has to draw into this same object.
    platform::Bitmap* first = level->levelBmp();
    run.ticks(120);  // the coins land, the buttons are out
    run.sounds();

    run.tap("btnReplay");
    auto events = run.sounds();
    EXPECT_TRUE(has(events, "stop:IngameSound1"));
    // A single play event after the stop: the track is restarted once, not once by Replay and
    // again by the new activity.
    EXPECT_EQ(count(events, "play:IngameSound1"), 1) << "from its start again";
    EXPECT_FALSE(run.rt->classes().shared<level::Level1Board>().isReplayTrue) << "used by that start";
    EXPECT_EQ(level->levelUp(), nullptr);
    ASSERT_NE(run.activity(), nullptr);
    EXPECT_FALSE(run.board().isLevelUp) << "the new activity clears it";
    EXPECT_EQ(level->childIndex(first), 0);
    // One activity from Start and one from Replay. Replay builds a new one, as completion had
    // already released the first.
    EXPECT_EQ(run.activityLog().made, 2);

    run.completeLevel();
    EXPECT_EQ(level->levelBmp(), first) << "one level snapshot per visit";
    EXPECT_EQ(level->childIndex(first), 0);
    bool holdsOldPicture = false;
    // The bitmap's picture is a list of draw items. One of them has to be a snapshot that is not
    // empty, which is the earlier picture carried over when the bitmap is redrawn.
    for (const auto& item : first->picture())
        if (item.kind == platform::DrawItem::Kind::Snapshot && item.snapshot && !item.snapshot->empty())
            holdsOldPicture = true;
    EXPECT_TRUE(holdsOldPicture) << "the old picture is part of the new one";
}

TEST(LevelController, BackFromTheActivitySavesClearsAndAsksForTheMap) {
    LevelRun run;
    run.startLevel(1);
    level::LevelController* level = run.level();
    // A NodeRef can be asked whether its node is still alive, which a plain pointer to the
    // released level could not tell.
    platform::NodeRef gone = level->ref();
    run.record().TotalDiamonds = 55;  // in memory only, until a save
    run.board().musicOff = true;
    // Counted while the level is still subscribed. After leaving, the count must be lower by
    // exactly one, so the level has taken itself off the lifecycle notices.
    std::size_t listening = run.hs->lifecycle.subscriberCount();

    run.back();
    EXPECT_EQ(run.moduleName(), "Selection");
    EXPECT_EQ(run.menuVisits(), std::vector<std::string>{"Selection"});
    EXPECT_FALSE(gone.alive()) << "released after the key's handler";
    // The board belongs to the runtime's shared classes and not to the level, so it can still be
    // read when the level is gone. For the same reason it has to be cleared on leaving, or the
    // next visit would find the old values.
    auto& board = run.rt->classes().shared<level::Level1Board>();
    EXPECT_EQ(board.GameState, "");
    EXPECT_FALSE(board.Paused);
    EXPECT_FALSE(board.musicOff) << "cleared by resetAll";
    EXPECT_EQ(run.hs->lifecycle.subscriberCount(), listening - 1);
    // The 55 was set in memory only, so finding it in the record's text proves that a save took
    // place on the way out.
    EXPECT_NE(run.game->recordText().find("numberOfDiamonds=55"), std::string::npos) << "level 1 saves as it leaves";
}

TEST(LevelController, BackFromTheIntroAsksForTheMap) {
    LevelRun run;
    run.loadLevel(1);
    run.back();
    EXPECT_EQ(run.moduleName(), "Selection");
}

TEST(LevelController, ASecondVisitStartsFreshButKeepsIsLevelUpUntilStart) {
    LevelRun run;
    run.startLevel(1);
    // The catalogue is made anew for a visit, so the second visit must show a different one.
    audio::SoundCatalogue* firstCatalogue = run.level()->sounds();
    run.completeLevel();
    run.ticks(120);
    run.tap("btnHome");  // leaves isLevelUp set
    ASSERT_EQ(run.moduleName(), "Welcome");

    run.loadLevel(1);
    auto& board = run.rt->classes().shared<level::Level1Board>();
    EXPECT_EQ(board.GameState, "tutorial");
    EXPECT_FALSE(board.Paused);
    EXPECT_NE(run.level()->sounds(), firstCatalogue);
    // This flag passes through the clearing on Home and the new load, unlike GameState and Paused.
    // It is the start of an activity that clears it, as the last check shows.
    EXPECT_TRUE(board.isLevelUp);
    EXPECT_EQ(run.level()->levelBmp(), nullptr) << "the snapshot belonged to the last visit";
    run.ticks(1);
    run.tap("btnStart");
    EXPECT_FALSE(board.isLevelUp);
}

TEST(LevelController, HomeOnThePauseScreenLeavesThroughBothPasses) {
    LevelRun run;
    run.startLevel(1);
    // Going to the background and returning leaves the pause screen up, which is where BtnHome is.
    run.background();
    run.foreground();
    // Switched only after the pause, so the volumes restored on leaving have to come from the
    // switch as it is then and not from a value remembered earlier.
    run.host().MUSIC_OFF = true;
    // Taken while the level stands and read after it has left, so its two masters show the volumes
    // that leaving set last.
    audio::SoundCatalogue* sounds = run.level()->sounds();
    run.tap("BtnHome");
    EXPECT_EQ(run.moduleName(), "Welcome");
    EXPECT_FALSE(run.rt->classes().shared<level::Level1Board>().Paused);
    // The host's pass found the pause screen and restored the volumes by the
    // switches: music muted, effects on.
    EXPECT_EQ(sounds->musicMaster(), 0);
    EXPECT_EQ(sounds->soundMaster(), 1);
}

TEST(LevelController, UpdateScoreWritesTheIntroAndTheActivityCounters) {
    LevelRun run;
    run.loadLevel(3);  // an intro that writes its counter only at init
    // Changed after the intro was set up. As level 3 does not rewrite its counter each frame, 123
    // can appear only through updateScore.
    run.record().TotalDiamonds = 123;
    run.act([&] { run.level()->updateScore(); });
    auto* intro = run.level()->tutorial();
    EXPECT_EQ(intro->clip("diamondMc").text("txtDiamonds").text, "123");
    run.ticks(1);
    run.tap("btnStart");
    run.record().TotalDiamonds = 124;
    run.act([&] { run.level()->updateScore(); });
    // With the intro gone, the same call has to reach the activity's counter.
    EXPECT_EQ(run.activity()->coinText()->text, "124");
}

TEST(LevelController, OnceDetachedItTouchesNoHost) {
    LevelRun run;
    run.startLevel(1);
    run.act([&] {
        level::LevelController* level = run.level();
        // The first request detaches the level. The calls after it run in the same handler on an
        // object that still exists but has no host, and must do nothing.
        level->loadNextSWF("selection");
        // Still inside the handler that left: the level is detached now.
        level->updateScore();
        level->checkMuteOrUnmute();
        level->loadNextSWF("welcome");
    });
    EXPECT_EQ(run.moduleName(), "Selection");
    // One visit in the list: the later request for "welcome" was dropped and did not replace the
    // first.
    EXPECT_EQ(run.menuVisits(), std::vector<std::string>{"Selection"});
}
