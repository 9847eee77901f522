// The step's sound keys reach the level's catalogue through the level's
// board, also before the step is attached (from its constructor).

#include <gtest/gtest.h>

#include "activities/support/test_step.hpp"

using namespace activitytest;

namespace {

// A step whose making already plays a key, as a level's layout may.
class CuesWhileMade : public TestStep {
public:
    explicit CuesWhileMade(level::LevelBoard* board) {
        if (board) setLevelBoard(*board);
        playEffects("click");
    }
};

TEST(EngineSoundCues, AKeyPlayedWhileTheStepIsMadeSoundsThroughItsLevelsBoard) {
    ActivityRun run;
    run.mixer.takeEvents();
    CuesWhileMade made(&run.board);
    EXPECT_TRUE(ActivityRun::has(run.mixer.takeEvents(), "play:ClickSound"));
    // A step that names no board stays silent until it is attached.
    CuesWhileMade unnamed(nullptr);
    EXPECT_TRUE(run.mixer.takeEvents().empty());
}

}  // namespace
