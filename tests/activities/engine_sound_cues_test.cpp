// The step's sound keys reach the level's catalogue through the level's
// board, also before the step is attached (while it is being made).

#include <gtest/gtest.h>

#include "activities/support/test_step.hpp"
#include "level/level_frame.hpp"

using namespace activitytest;

namespace {

// A step whose making already plays a key, as a level's layout may.
class CuesWhileMade : public TestStep {
protected:
    void setScreen() override { playEffects("click"); }
};

std::vector<std::string> soundsOfMaking(bool boardKept) {
    ActivityRun run;
    run.loadArt(fixturesFolder() / "activity_engine.json");
    bindTestStep(run.rt.classes());
    run.rt.classes().bind("TestStep", {[] { return std::unique_ptr<platform::Clip>(new CuesWhileMade()); }, {}});
    if (boardKept) level::keepModuleBoard(run.rt.classes(), "activity_engine", run.board);
    run.mixer.takeEvents();
    auto made = run.rt.create<CuesWhileMade>("TestStep");
    return run.mixer.takeEvents();
}

TEST(EngineSoundCues, AKeyPlayedWhileTheStepIsMadeSoundsThroughItsModulesBoard) {
    EXPECT_TRUE(ActivityRun::has(soundsOfMaking(true), "play:ClickSound"));
    // A module that keeps no board stays silent until its step is attached.
    EXPECT_TRUE(soundsOfMaking(false).empty());
}

}  // namespace
