// How the level's controller starts an activity of its module's list: where
// a level's row says its start differs (the music before init, Paused and the
// level state left as they are, its own track), the start does so.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "level/support/level_run.hpp"

using namespace leveltest;

namespace {

struct StartCase {
    int level;
    // The id reaches the controller as an ActivityId and must name an entry of that level's own
    // list, or the request is only reported as an error, as the last test of this suite shows with
    // "pond".
    std::string id;
    std::string music;     // the track's play event
    bool musicFirst;       // the track starts before the activity's init
    bool pausedCleared;
    bool stateSet;         // the level state becomes "game"
};

std::ostream& operator<<(std::ostream& os, const StartCase& c) { return os << "level " << c.level << " " << c.id; }

class ActivityStart : public ::testing::TestWithParam<StartCase> {};

// Position of the first event equal to e, or -1 when there is none. Two positions may be compared
// only after both are known to be 0 or more, because a missing event's -1 would pass as the
// earliest.
long at(const std::vector<std::string>& events, const std::string& e) {
    auto it = std::find(events.begin(), events.end(), e);
    return it == events.end() ? -1 : it - events.begin();
}

TEST_P(ActivityStart, FollowsItsRow) {
    const StartCase& c = GetParam();
    LevelRun run;
    run.startLevel(c.level);
    level::LevelController* level = run.level();
    ASSERT_NE(level, nullptr);
    // Init makes no sound of its own that the test could rely on, so it is given the level's
    // selection sound. Its play event then marks the moment of init in the event list.
    run.activityLog().initSound = level->profile().sounds.selection;
    // Both values differ from what a start would write, so a field that was left alone can be told
    // from one that was set.
    run.board().Paused = true;
    run.board().GameState = "popup";
    run.act([&] { level->requestActivity(level::ActivityId(c.id.c_str())); });

    ASSERT_NE(run.activity(), nullptr);
    // The first init belongs to the activity that startLevel brought up, the second to the
    // requested one.
    EXPECT_EQ(run.activityLog().inits, 2);
    EXPECT_EQ(run.board().Paused, !c.pausedCleared);
    EXPECT_EQ(run.board().GameState, c.stateSet ? "game" : "popup");
    const auto events = run.sounds();
    const long music = at(events, c.music);
    const long init = at(events, "play:SelectionSound_Level" + std::to_string(c.level));
    ASSERT_GE(music, 0) << ::testing::PrintToString(events);
    ASSERT_GE(init, 0) << ::testing::PrintToString(events);
    // Order is read from the list: music at index 0 and init at index 1 give true, which is what
    // "tools" in level 7 expects and "hub" in the same level must not give.
    EXPECT_EQ(music < init, c.musicFirst) << ::testing::PrintToString(events);
}

// The three flags vary independently: level 9 sets the state but keeps Paused, level 8 touches
// neither and plays its track after init, and level 7's "hub" changes both.
INSTANTIATE_TEST_SUITE_P(Rows, ActivityStart,
                         ::testing::Values(StartCase{7, "tools", "play:IngameSound_Level7", true, false, false},
                                           StartCase{7, "hub", "play:IngameSound_Level7", false, true, true},
                                           StartCase{8, "sewing", "play:IngameSound6_Level8", false, false, false},
                                           StartCase{9, "backyard", "play:IngameSound_Level9", true, false, true},
                                           StartCase{9, "lesson", "play:IngameSound_Level9", true, false, true}));

TEST(ActivityStart, AnIdTheLevelDoesNotListIsReportedAndChangesNothing) {
    LevelRun run;
    run.startLevel(7);
    level::LevelActivity* before = run.level()->container();
    run.act([&] { run.level()->requestActivity(level::ActivityId("pond")); });
    EXPECT_EQ(run.level()->container(), before);
    const auto errors = run.rt->takeErrors();
    // Exactly one error is required before front() is read, since front() on an empty vector is
    // undefined.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("\"pond\""), std::string::npos) << errors.front();
}

}  // namespace

namespace {

TEST(ActivityStart, TheIntrosStartIsAFirstStartOnlyOnTheLevelsFirstVisitInTheRun) {
    LevelRun run;
    run.loadLevel(3);
    ASSERT_NE(run.level(), nullptr);
    EXPECT_EQ(run.level()->introStartReason(), level::StartReason::FirstStart);
    // Going to the selection module between levels ends the visit, so the later load of level 3 is
    // a new visit and not a continued one.
    run.load("selection");
    run.loadLevel(4);
    EXPECT_EQ(run.level()->introStartReason(), level::StartReason::FirstStart) << "another level's visit counts not";
    run.load("selection");
    run.loadLevel(3);
    EXPECT_EQ(run.level()->introStartReason(), level::StartReason::SecondVisit);
}

}  // namespace
