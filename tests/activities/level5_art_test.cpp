// Level 5's activity art against what its code names.

#include <gtest/gtest.h>

#include "activities/level5/level5_module.hpp"
#include "activities/support/activity_run.hpp"
#include "level/levels/level5.hpp"
#include "platform/art/art_check.hpp"
#include "platform/art/art_loader.hpp"

using namespace activitytest;

namespace {

// Loads the level's two art files and checks that the names used in code resolve in them. The
// first test is static: it compares the parsed files with the activity's expectation list. The
// second binds the scripts to a runtime and creates each class of the activity file, so that a
// script missing its target surfaces as a runtime error.
TEST(ShopArt, TheActivityFileReadsAndHoldsEverythingTheCodeNames) {
    platform::ArtLoadResult frame = platform::loadArtFile(modulesFolder() / "Level5.json");
    ASSERT_TRUE(frame.ok());
    auto inFrame = [&](const std::string& c) {
        for (const auto& k : frame.file->classes)
            if (k.name == c) return true;
        return false;
    };
    platform::ArtLoadResult r = platform::loadArtFile(modulesFolder() / "Level5.activity.json", inFrame);
    ASSERT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors.front());
    // Both results are dereferenced here, which is why each load is asserted first.
    const platform::ArtFile files[] = {*frame.file, *r.file};
    for (const auto& p : platform::checkArt(files, activities::level5::level5ArtExpectation())) ADD_FAILURE() << p;
}

TEST(ShopArt, EveryFrameScriptFindsItsFrameOrLabel) {
    ActivityRun run;
    run.loadArt(modulesFolder() / "Level5.json");
    run.loadArt(modulesFolder() / "Level5.activity.json");
    level::Level5Board board;
    activities::level5::bindStep5(run.rt.classes(), board);
    activities::level5::bindStep5FigureClips(run.rt.classes(), board);
    platform::ArtLoadResult r = platform::loadArtFile(modulesFolder() / "Level5.activity.json",
                                                      [&](const std::string& c) { return run.rt.classes().isKnown(c); });
    ASSERT_TRUE(r.ok());
    for (const auto& c : r.file->classes) run.rt.runHandler([&] { run.rt.create(c.name); });
    // Errors are collected after the safe point, once the creating handlers have run.
    run.rt.safePoint();
    for (const auto& e : run.rt.takeErrors()) ADD_FAILURE() << e;
}

}  // namespace
