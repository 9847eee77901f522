// The level-complete screen and its clips, counted in frames: the pop-in,
// the cheer, the throw, the hint hand, the idle flight and its landing that
// pays once, Next (at once or after the coin drop), Home and Replay, in every
// level with its own clip frames, sounds, idle limit and flags.

#include <gtest/gtest.h>

#include <map>

#include "activities/level1/level1_controller.hpp"
#include "activities/level5/level5_controller.hpp"
#include "activities/level6/level6_controller.hpp"
#include "activities/level8/level8_controller.hpp"
#include "activities/level9/level9_controller.hpp"
#include "level/support/level_run.hpp"

using namespace leveltest;

namespace {

// Ticks (counted from the completion) at which each beat was first seen.
struct Beats {
    // Here and below, -1 means the beat was not seen. The ticks run from the call of watch, so a
    // second watch on the same screen counts from its own start and not from the completion.
    int popInEnd = -1;   // the cheer sound starts
    int cheerEnd = -1;   // the cheer sound stops, the throw starts
    int coinSound = -1;  // mid-throw
    int throwEnd = -1;   // the buttons show
    int laugh = -1;
    int hand = -1;
    int landing = -1;    // the 20 coins are paid
    std::vector<std::string> events;
};

// Bare asset names as the sound log has them after its "play:" or "stop:" prefix, which watch puts
// in front before it compares.
struct LevelAssets {
    const char* cheer;
    const char* coin;
    const char* laugh;  // "" where the throw ends without one
};

// Looked up with at(), which throws for a level without a row, so a new level needs its entry here
// before watch can follow it. In levels 2, 5 and 9 the cheer and the laugh are the same asset;
// watch has to tell them apart by time.
const std::map<int, LevelAssets> kAssets{
    {1, {"ClapSound", "DiamondsAdded_Level1", "LaughSound"}},
    {2, {"LaughSound", "DiamondsAdded_Level2", "LaughSound"}},
    {3, {"HurraySound", "DiamondsAdded_Level3", "LaughSound"}},
    {4, {"ClapSound", "DiamondsAdded_Level4", "LaughSound"}},
    {5, {"LaughSound", "DiamondsAdded_Level5", "LaughSound"}},
    {6, {"ClapSound_Level6", "DiamondsAdded_Level6", "LaughSound_Level6"}},
    {7, {"LaughSound_Level7", "DiamondsAdded_Level7", ""}},
    {8, {"HurraySound_Level8", "DiamondsAdded_Level8", "LaughSound_Level8"}},
    {9, {"LaughSound_Level9", "DiamondsAdded_Level9", "LaughSound_Level9"}},
};

// A 0.2 s flight is six tween steps; one started by the screen's own frame
// handler takes its first step in that same frame.
constexpr int kIdleFlightTicks = 5;
// A tap falls between two frames, so all six steps are still to come: 0.2 s at 30 frames a second
// is 6 ticks.
constexpr int kTapFlightTicks = 6;

// Plays the screen frame by frame until `until` holds (or the limit).
template <class Until>
Beats watch(LevelRun& run, int n, Until until, int limit = 200) {
    const LevelAssets& a = kAssets.at(n);
    Beats b;
    // Keeps the earliest tick only; a sound that repeats or a button that stays visible does not
    // move a beat already noted.
    auto first = [](int& at, int t) {
        if (at < 0) at = t;
    };
    // The condition is tested before each tick, so on return the game stands in the very frame
    // where it came true and callers can inspect that frame. When the limit runs out the missing
    // beats stay -1 and no failure is raised here. The slowest idle landing, level 8's, needs 18 +
    // 12 + 14 + 45 = 89 ticks, well inside 200.
    for (int t = 1; t <= limit && !until(b); ++t) {
        run.ticks(1);
        // Reading the sounds also empties the log, which is what ties each event to this one tick;
        // b.events keeps them for the whole watch.
        auto events = run.sounds();
        b.events.insert(b.events.end(), events.begin(), events.end());
        // Fetched anew each tick, because the result is null once the level has left the host.
        level::LevelUpScreen* s = run.levelUp();
        if (has(events, std::string("play:") + a.cheer)) first(b.popInEnd, t);
        if (has(events, std::string("stop:") + a.cheer)) first(b.cheerEnd, t);
        // A tapped coin plays this same sound, so it counts only while the buttons are hidden. The
        // visibility check comes further down, so a sound in the tick that shows them would still
        // be noted.
        if (has(events, std::string("play:") + a.coin) && b.throwEnd < 0) first(b.coinSound, t);
        // In level 2 the cheer itself plays LaughSound at tick 18; waiting for the cheer's stop
        // keeps that from passing as the laugh. The stop must be noted first, as above, for a
        // laugh in the same tick to count.
        if (*a.laugh && b.cheerEnd > 0 && has(events, std::string("play:") + a.laugh)) first(b.laugh, t);
        platform::Node* next = run.find("btnNext");
        if (next && next->visible) first(b.throwEnd, t);
        if (auto* hand = run.clip("hand"); hand && hand->currentLabel() == "diamond") first(b.hand, t);
        if (s && s->isPointAdded) first(b.landing, t);
    }
    return b;
}

}  // namespace

TEST(LevelUpScreen, NobodyTapsTheHandHintsAfter10FramesTheCoinsFlyAfter40AndPayOnce) {
    LevelRun run;
    run.startLevel(1);
    // A starting total other than zero shows that the landing adds 20 to the record and does not
    // overwrite it.
    run.record().TotalDiamonds = 100;
    run.completeLevel();
    level::LevelUpScreen* screen = run.levelUp();
    EXPECT_FALSE(run.find("btnNext")->visible);
    EXPECT_FALSE(run.reachable("dl1")) << "no coins before the throw";

    Beats b = watch(run, 1, [](const Beats& b) { return b.landing > 0; });
    EXPECT_EQ(b.popInEnd, 18) << "0.6 s at 30 frames a second";
    // The cheer begins on its frame 1, so frame 9 is reached eight ticks later; the throw's frames
    // 6 and 8 lie 5 and 7 ticks after its start for the same reason.
    EXPECT_EQ(b.cheerEnd - b.popInEnd, 8) << "the cheer's frame 9";
    EXPECT_EQ(b.coinSound - b.cheerEnd, 5) << "the throw's frame 6";
    EXPECT_EQ(b.throwEnd - b.cheerEnd, 7) << "the throw's frame 8";
    EXPECT_EQ(b.laugh, b.throwEnd);
    EXPECT_EQ(b.hand - b.throwEnd, 10);
    EXPECT_EQ(b.landing - b.throwEnd, 40 + kIdleFlightTicks) << "40 idle frames, then a 0.2 s flight";
    EXPECT_EQ(run.clip("hand")->currentFrame(), 1) << "the flight takes the hand away";

    EXPECT_EQ(run.record().TotalDiamonds, 120);
    EXPECT_TRUE(run.record().isReturnL1);
    EXPECT_FALSE(run.record().isLevel1Done);
    EXPECT_NE(run.game->recordText().find("numberOfDiamonds=120"), std::string::npos) << "saved at once";
    EXPECT_FALSE(screen->clip("levelUp").clip("diamondMc").visible) << "the top counter shows the total";
    EXPECT_EQ(screen->clip("diamondMc").text("txtDiamonds").text, "120");
    EXPECT_TRUE(screen->clip("diamondMc").visible);
    for (int i = 1; i <= 18; ++i) EXPECT_EQ(run.clip("dl" + std::to_string(i))->currentFrame(), 2);

    // A second idle round would take 40 + 5 = 45 ticks, so 100 ticks leave room for it to show up
    // as a second payment if the idle count ever started again.
    run.ticks(100);  // the coin drop ends without Next: nothing leaves, nothing more is paid
    EXPECT_EQ(run.moduleName(), "Level1");
    EXPECT_EQ(run.record().TotalDiamonds, 120);

    run.tap("btnNext");  // after the landing: the map at once
    EXPECT_EQ(run.moduleName(), "Selection");
    EXPECT_TRUE(run.record().isLevel1Done);
    EXPECT_FALSE(run.rt->classes().shared<level::Level1Board>().isLevelUp);
    EXPECT_EQ(run.record().TotalDiamonds, 120);
}

// The hint comes 10 frames after the buttons and the idle flight starts at 40, so the taps here
// fall well before the idle flight and the flight measured is the one Next starts.
TEST(LevelUpScreen, NextBeforeTheLandingFliesTheCoinsAndLeavesNineFramesAfterTheyLand) {
    LevelRun run;
    run.startLevel(1);
    run.completeLevel();
    Beats b = watch(run, 1, [](const Beats& b) { return b.hand > 0; });
    ASSERT_GT(b.hand, 0);
    run.tap("btnNext");
    run.tap("btnNext");  // twice: the flight starts again, still one payment
    EXPECT_FALSE(run.clip("hand")->visible);
    EXPECT_TRUE(run.record().isLevel1Done) << "marked and saved on the press";
    EXPECT_NE(run.game->recordText().find("isLevel1Played=true"), std::string::npos);

    int landing = -1;
    int left = -1;
    // A loop of its own, since it must go on past the landing until the map has replaced the
    // level. Both are due after 6 + 9 = 15 ticks; levelUp() is tested for null because the screen
    // goes with the level.
    for (int t = 1; t <= 40 && left < 0; ++t) {
        run.ticks(1);
        if (landing < 0 && run.levelUp() && run.levelUp()->isPointAdded) landing = t;
        if (run.moduleName() == "Selection") left = t;
    }
    EXPECT_EQ(landing, kTapFlightTicks);
    EXPECT_EQ(left - landing, 9) << "the coin drop's frame 11";
    EXPECT_EQ(run.record().TotalDiamonds, 20);
}

// 3 idle ticks and 6 of flight pass before the second watch. Had the count run on from the throw's
// end, the landing would come 9 ticks early, at 36 and not at 45.
TEST(LevelUpScreen, ATappedCoinFliesAndPaysNothingAndTheIdleCountRestartsWhenItLands) {
    LevelRun run;
    run.startLevel(1);
    run.completeLevel();
    Beats b = watch(run, 1, [](const Beats& b) { return b.throwEnd > 0; });
    run.ticks(3);
    // Empties the log, so that the two coin sounds counted next can come only from the taps.
    run.sounds();
    run.tap("dl3");
    run.tap("dl4");  // a second coin while the first flies
    EXPECT_EQ(count(run.sounds(), "play:DiamondsAdded_Level1"), 2);
    run.ticks(kTapFlightTicks);
    EXPECT_EQ(run.clip("dl3")->currentFrame(), 2);
    EXPECT_EQ(run.clip("dl4")->currentFrame(), 2);
    EXPECT_FALSE(run.reachable("dl3")) << "a collected coin offers nothing to press";
    EXPECT_EQ(run.record().TotalDiamonds, 0);
    EXPECT_EQ(run.levelUp()->diamondCount, 2);

    // From the last landing the count starts again: 40 frames, a flight, the pay.
    Beats rest = watch(run, 1, [](const Beats& b) { return b.landing > 0; });
    EXPECT_EQ(rest.hand, -1) << "no hint once a coin was tapped";
    EXPECT_EQ(rest.landing, 40 + kIdleFlightTicks);
    EXPECT_EQ(run.record().TotalDiamonds, 20);
}

// Each button gets a fresh run: 20 for the landing and 20 for the button make 40.
TEST(LevelUpScreen, HomeAndReplayPayTwentyEachOnTopOfTheLanding) {
    for (const char* button : {"btnHome", "btnReplay"}) {
        SCOPED_TRACE(button);
        LevelRun run;
        run.startLevel(1);
        run.completeLevel();
        watch(run, 1, [](const Beats& b) { return b.landing > 0; });
        run.tap(button);
        EXPECT_EQ(run.record().TotalDiamonds, 40);
        EXPECT_NE(run.game->recordText().find("numberOfDiamonds=40"), std::string::npos);
        const bool home = std::string(button) == "btnHome";
        EXPECT_EQ(run.record().isLevel1Done, home) << "Replay does not mark the level";
        EXPECT_EQ(run.moduleName(), home ? "Welcome" : "Level1");
        if (home) {
            // The board is shared through the runtime's class space, so it can still be read when
            // Welcome has taken the level's place. Next clears this flag, Home leaves it set.
            EXPECT_TRUE(run.rt->classes().shared<level::Level1Board>().isLevelUp) << "kept into the next visit";
        } else {
            EXPECT_NE(run.activity(), nullptr);
        }
    }
}

TEST(LevelUpScreen, HomeBeforeTheLandingPaysTwentyAndLaterFlightsPayNothing) {
    LevelRun run;
    run.startLevel(1);
    run.completeLevel();
    watch(run, 1, [](const Beats& b) { return b.throwEnd > 0; });
    run.tap("btnNext");  // the coins fly ...
    run.tap("btnHome");  // ... and Home leaves before they land
    // The flight and the drop would end after 15 ticks. Waiting 20 gives a late payment, or a late
    // move to the map, time to appear in the total or the list of visits.
    run.ticks(20);
    EXPECT_EQ(run.moduleName(), "Welcome");
    EXPECT_EQ(run.record().TotalDiamonds, 20);
    EXPECT_EQ(run.menuVisits(), std::vector<std::string>{"Welcome"});
}

// The throw has just begun when Back is pressed. Its 7 ticks, 40 idle frames and a flight of 5
// would pay after 52, so 60 ticks show that nothing was left running.
TEST(LevelUpScreen, BackDuringTheThrowStopsTheClipsAndPaysNothing) {
    LevelRun run;
    run.startLevel(1);
    run.completeLevel();
    watch(run, 1, [](const Beats& b) { return b.cheerEnd > 0; });
    run.back();
    run.ticks(60);
    EXPECT_EQ(run.moduleName(), "Selection");
    EXPECT_EQ(run.record().TotalDiamonds, 0);
    EXPECT_FALSE(run.record().isReturnL1);
}

TEST(LevelUpScreen, APauseAtThePopInEndHoldsTheCheerUntilTheForeground) {
    LevelRun run;
    run.startLevel(1);
    run.completeLevel();
    run.background();
    // The condition never holds, so all 40 ticks are played, over twice the 18 the pop-in takes.
    Beats held = watch(run, 1, [](const Beats&) { return false; }, 40);
    EXPECT_EQ(held.popInEnd, -1);
    EXPECT_EQ(run.clip("lvlpomsy2")->currentFrame(), 1);
    run.foreground();
    EXPECT_EQ(run.clip("lvlpomsy2")->currentLabel(), "clap");
    Beats b = watch(run, 1, [](const Beats& b) { return b.throwEnd > 0; });
    // No pop-in is left to wait for: the cheer starts with the return to the foreground, then come
    // its 8 ticks and the throw's 7.
    EXPECT_EQ(b.throwEnd, 8 + 7);
}

TEST(LevelUpScreen, TheEndGameClipSwitchesOncePerScreen) {
    LevelRun run;
    run.startLevel(1);
    run.completeLevel();
    EXPECT_EQ(run.clip("ribbon")->currentFrame(), 2);
    EXPECT_FALSE(run.levelUp()->endGame);
}

// --- every level's screen -----------------------------------------------------------------

struct LevelUpCase {
    int level;
    int cheerFrames;     // the cheer's last scripted frame, less one
    // Frames count from 1, so the sound is due coinFrame - 1 ticks after the throw starts; the
    // same holds for throwLast, the frame that shows the buttons.
    int coinFrame;       // the throw's frame with the coin sound
    int throwLast;
    // Frames without a tap, counted from the buttons, before the coins fly by themselves.
    int idle;
    int dropFrames;      // frames from the landing to the map after Next
};

// GoogleTest finds this by its name and argument type, so it has to stay in the namespace of
// LevelUpCase; a failure then names the level and does not dump the struct's bytes.
void PrintTo(const LevelUpCase& c, std::ostream* os) { *os << "level " << c.level; }

class EveryLevelUpScreen : public ::testing::TestWithParam<LevelUpCase> {};

TEST_P(EveryLevelUpScreen, RunsItsBeatsWithItsOwnFramesSoundsAndFlags) {
    const LevelUpCase& c = GetParam();
    const LevelAssets& a = kAssets.at(c.level);
    LevelRun run;
    run.startLevel(c.level);
    run.completeLevel();
    Beats b = watch(run, c.level, [](const Beats& b) { return b.landing > 0; });
    EXPECT_EQ(b.popInEnd, 18);
    EXPECT_EQ(run.clip("lvlpomsy2")->currentLabel(), "normal");
    EXPECT_EQ(b.cheerEnd - b.popInEnd, c.cheerFrames);
    EXPECT_EQ(b.coinSound - b.cheerEnd, c.coinFrame - 1);
    EXPECT_EQ(b.throwEnd - b.cheerEnd, c.throwLast - 1);
    EXPECT_EQ(b.laugh, *a.laugh ? b.throwEnd : -1);
    EXPECT_EQ(b.hand - b.throwEnd, 10);
    EXPECT_EQ(b.landing - b.throwEnd, c.idle + kIdleFlightTicks);
    EXPECT_EQ(run.record().TotalDiamonds, 20);
    // The flags run from 1 to 8 only, so for level 9 the loop demands that none of them is set.
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(run.record().returnFrom(n), n == c.level) << "return flag of level " << n;

    // Once more, with Next before the landing.
    run.tap("btnReplay");
    run.completeLevel();
    watch(run, c.level, [](const Beats& b) { return b.throwEnd > 0; });
    run.tap("btnNext");
    int landing = -1;
    int left = -1;
    for (int t = 1; t <= 40 && left < 0; ++t) {
        run.ticks(1);
        if (landing < 0 && run.levelUp() && run.levelUp()->isPointAdded) landing = t;
        if (run.moduleName() == "Selection") left = t;
    }
    EXPECT_EQ(left - landing, c.dropFrames);
    EXPECT_TRUE(run.record().levelDone(c.level));
    // First landing, Replay, second landing: 20 each. Next adds nothing of its own.
    EXPECT_EQ(run.record().TotalDiamonds, 20 + 20 + 20);
}

// The values follow the field order. Level 3, {3, 6, 5, 16, 40, 8}: the cheer lasts 6 ticks, the
// coin sound comes 4 ticks into the throw, the buttons 15, the landing 45 after them, and with
// Next the map 8 after the landing.
INSTANTIATE_TEST_SUITE_P(Levels, EveryLevelUpScreen,
                         ::testing::Values(LevelUpCase{1, 8, 6, 8, 40, 9}, LevelUpCase{2, 8, 5, 16, 40, 9},
                                           LevelUpCase{3, 6, 5, 16, 40, 8}, LevelUpCase{4, 12, 5, 14, 40, 9},
                                           LevelUpCase{5, 9, 5, 15, 30, 9}, LevelUpCase{6, 8, 5, 15, 40, 9},
                                           LevelUpCase{7, 8, 5, 15, 40, 9}, LevelUpCase{8, 12, 5, 15, 40, 9},
                                           LevelUpCase{9, 8, 5, 15, 40, 9}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST(LevelUpScreen, ReplayResetsWhatEachLevelsTableSays) {
    struct Seen {
        std::string food, food2, wood;
    };
    // The run comes from the caller, who can set board flags before the level starts and read the
    // board after Replay.
    auto replay = [](int n, LevelRun& run) {
        run.startLevel(n);
        shell::SWCClass& h = run.host();
        // The colours differ from food1 and wood1, the values a reset gives, so an untouched field
        // and a reset one cannot be confused.
        h.currentFoodColor = "food4";
        h.currentFoodColor2 = "food5";
        h.currentWoodColor = "wood3";
        run.completeLevel();
        watch(run, n, [](const Beats& b) { return b.throwEnd > 0; });
        run.tap("btnReplay");
        return Seen{h.currentFoodColor, h.currentFoodColor2, h.currentWoodColor};
    };
    const std::map<int, Seen> expected{
        {1, {"food4", "food5", "wood3"}}, {2, {"food4", "food5", "wood3"}}, {3, {"food4", "food5", "wood3"}},
        {4, {"food1", "food5", "wood3"}}, {5, {"food1", "food5", "wood3"}}, {6, {"food4", "food5", "wood1"}},
        {7, {"food1", "food5", "wood3"}}, {8, {"food4", "food1", "wood3"}}, {9, {"food1", "food5", "wood3"}},
    };
    for (const auto& [n, want] : expected) {
        SCOPED_TRACE("level " + std::to_string(n));
        LevelRun run;
        // Set away from the values checked after Replay, so that 0 here and false for level 9 are
        // more than an untouched default.
        if (n == 8) run.rt->classes().shared<level::Level8Board>().activityDoneCnt1 = 2;
        if (n == 9) run.rt->classes().shared<level::Level9Board>().isPrevBackYard = true;
        Seen got = replay(n, run);
        EXPECT_EQ(got.food, want.food);
        EXPECT_EQ(got.food2, want.food2);
        EXPECT_EQ(got.wood, want.wood);
        if (n == 6) {
            EXPECT_EQ(run.rt->classes().shared<level::Level6Board>().currentColor, "wood1");
        }
        if (n == 8) {
            auto& b = run.rt->classes().shared<level::Level8Board>();
            EXPECT_EQ(b.activityDoneCnt1, 0);
            EXPECT_EQ(b.currentFColor2, "food1");
        }
        if (n == 9) {
            EXPECT_FALSE(run.rt->classes().shared<level::Level9Board>().isPrevBackYard);
        }
    }
}

TEST(LevelUpScreen, ReplayStartsTheMusicAgainInEveryLevel) {
    const char* music[] = {"IngameSound1", "IngameSound2", "IngameSound1_Level3", "IngameSound4", "IngameSound1",
                           "IngameSound_Level6", "IngameSound_Level7", "IngameSound_Level8", "IngameSound_Level9"};
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        LevelRun run;
        run.startLevel(n);
        run.completeLevel();
        watch(run, n, [](const Beats& b) { return b.throwEnd > 0; });
        // Drops what was heard up to now, so the stop and the play found below both belong to the
        // Replay press. Their order is not checked.
        run.sounds();
        run.tap("btnReplay");
        auto events = run.sounds();
        EXPECT_TRUE(has(events, std::string("stop:") + music[n - 1]));
        EXPECT_TRUE(has(events, std::string("play:") + music[n - 1]));
    }
}

TEST(LevelUpScreen, LevelFivesCoinsReportToTheScreenTheyLieIn) {
    LevelRun run;
    run.startLevel(5);
    run.completeLevel();
    watch(run, 5, [](const Beats& b) { return b.throwEnd > 0; });
    run.tap("dl7");
    // The coin is counted on the press, before it lands; its clip reaches frame 2 only after the
    // flight.
    EXPECT_EQ(run.levelUp()->diamondCount, 1);
    run.ticks(kTapFlightTicks);
    EXPECT_EQ(run.clip("dl7")->currentFrame(), 2);
}
