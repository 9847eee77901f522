// Level 4's activity art against what its code names.

#include <gtest/gtest.h>

#include "activities/level4/step4_clips.hpp"
#include "activities/support/activity_run.hpp"
#include "platform/art/art_check.hpp"
#include "platform/art/art_loader.hpp"

using namespace activitytest;

namespace {

// Loading must succeed before the check, since the check reads through r.file. Each mismatch is
// reported as its own failure, so one run lists them all.
TEST(FirstAidArt, TheActivityFileReadsAndHoldsEverythingTheCodeNames) {
    platform::ArtLoadResult r = platform::loadArtFile(modulesFolder() / "Level4.activity.json");
    ASSERT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors.front());
    auto problems = platform::checkArt(*r.file, activities::level4::step4ArtExpectation());
    for (const auto& p : problems) ADD_FAILURE() << p;
}

// Creates an instance of each bound class except the step itself. A frame script naming an absent
// frame or label shows up in the runtime's collected errors, which are read only after the safe
// point.
TEST(FirstAidArt, EveryFrameScriptFindsItsFrameOrLabel) {
    ActivityRun run;
    run.loadArt(modulesFolder() / "Level4.activity.json");
    activities::level4::bindStep4(run.rt.classes(), run.board);
    for (const auto& name : run.rt.classes().classNames()) {
        if (name == "Step4_Marshlet") continue;
        run.rt.runHandler([&] { run.rt.create(name); });
    }
    run.rt.safePoint();
    for (const auto& e : run.rt.takeErrors()) ADD_FAILURE() << e;
}

}  // namespace
