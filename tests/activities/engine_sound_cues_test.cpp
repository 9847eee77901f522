// The step's sound keys reach the level's catalogue through the level's
// board, also before the step is attached (while it is being made).

#include <gtest/gtest.h>

#include <stdexcept>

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

// A step whose table is its own, as every level's activity has it.
struct TableStep : TestStep {
    static activities::SoundCueTable soundCueTable() { return {{"click", activities::silentCue()}}; }
};

TEST(EngineSoundCues, AClipKeyWithoutARowFailsAsTheClipIsBound) {
    EXPECT_NO_THROW(activities::actions::cue<TableStep>(1, "click"));
    EXPECT_THROW(activities::actions::cue<TableStep>(1, "clik"), std::logic_error);
}

// A key the code plays, or the engine plays for the step, without a row
// plays nothing and is reported with the key.
TEST(EngineSoundCues, AKeyWithoutARowPlaysNothingAndIsReported) {
    ActivityRun run;
    run.loadArt(fixturesFolder() / "activity_engine.json");
    bindTestStep(run.rt.classes());
    TestStep* step = run.start<TestStep>("TestStep");
    EXPECT_TRUE(run.rt.takeErrors().empty()) << "every key of the test step has its row";
    run.rt.runHandler([&] { step->playEffects("clik"); });
    EXPECT_TRUE(run.mixer.takeEvents().empty());
    auto errors = run.rt.takeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("\"clik\" has no row"), std::string::npos) << errors.front();
}

TEST(EngineSoundCues, AStepWhoseEngineKeysHaveNoRowIsReportedAtItsStart) {
    ActivityRun run;
    run.loadArt(fixturesFolder() / "activity_engine.json");
    activities::StepParams p = TestStep::params();
    p.pickKey = "pik";
    bindTestStep(run.rt.classes());
    run.rt.classes().bind("TestStep", {[p] { return std::unique_ptr<platform::Clip>(new TestStep(p)); }, {}});
    run.start<TestStep>("TestStep");
    auto errors = run.rt.takeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("\"pik\" has no row"), std::string::npos) << errors.front();
}

}  // namespace
