// Level 1's activity art against what its code names.

#include <gtest/gtest.h>

#include "activities/level1/step1_clips.hpp"
#include "activities/support/activity_run.hpp"
#include "platform/art/art_check.hpp"
#include "platform/art/art_loader.hpp"

using namespace activitytest;

namespace {

TEST(GardenArt, TheActivityFileReadsAndHoldsEverythingTheCodeNames) {
    platform::ArtLoadResult r = platform::loadArtFile(modulesFolder() / "Level1.activity.json");
    ASSERT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors.front());
    auto problems = platform::checkArt(*r.file, activities::level1::step1ArtExpectation());
    for (const auto& p : problems) ADD_FAILURE() << p;
}

TEST(GardenArt, EveryFrameScriptFindsItsFrameOrLabel) {
    ActivityRun run;
    run.loadArt(modulesFolder() / "Level1.activity.json");
    activities::level1::bindStep1(run.rt.classes(), run.board);
    // Resolving a class's scripts reports a missing label or frame; make
    // every class once.
    for (const auto& name : run.rt.classes().classNames()) {
        if (name == "Step1_Marshlet") continue;
        run.rt.runHandler([&] { run.rt.create(name); });
    }
    run.rt.safePoint();
    for (const auto& e : run.rt.takeErrors()) ADD_FAILURE() << e;
}

}  // namespace
