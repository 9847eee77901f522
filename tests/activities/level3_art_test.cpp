// Level 3's activity art against what its code names.

#include <gtest/gtest.h>

#include "activities/level3/step3_clips.hpp"
#include "activities/support/activity_run.hpp"
#include "level/levels/level3.hpp"
#include "platform/art/art_check.hpp"
#include "platform/art/art_loader.hpp"

using namespace activitytest;

namespace {

TEST(BathroomArt, TheActivityFileReadsAndHoldsEverythingTheCodeNames) {
    platform::ArtLoadResult r = platform::loadArtFile(modulesFolder() / "Level3.activity.json");
    // The check below reads the loaded file through a pointer, so a failed load has to end the
    // test here.
    ASSERT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors.front());
    auto problems = platform::checkArt(*r.file, activities::level3::step3ArtExpectation());
    // Each problem is its own failure, so one run lists everything that is missing from the art.
    for (const auto& p : problems) ADD_FAILURE() << p;
}

TEST(BathroomArt, EveryFrameScriptFindsItsFrameOrLabel) {
    ActivityRun run;
    run.loadArt(modulesFolder() / "Level3.activity.json");
    level::Level3Board board;
    activities::level3::bindStep3(run.rt.classes(), board);
    // Creating an object of a class runs the scripts of its frames against the real art. The
    // step's own class is left out; the others are created one by one without it.
    for (const auto& name : run.rt.classes().classNames()) {
        if (name == "Step3_Marshlet") continue;
        run.rt.runHandler([&] { run.rt.create(name); });
    }
    run.rt.safePoint();
    // Errors are gathered by the runtime and read once at the end, so one bad class does not hide
    // the next.
    for (const auto& e : run.rt.takeErrors()) ADD_FAILURE() << e;
}

}  // namespace
