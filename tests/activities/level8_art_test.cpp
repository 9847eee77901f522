// Level 8's activity art against what its code names.

#include <gtest/gtest.h>

#include "activities/level8/level8_module.hpp"
#include "activities/support/activity_run.hpp"
#include "level/levels/level8.hpp"
#include "platform/art/art_check.hpp"
#include "platform/art/art_loader.hpp"

using namespace activitytest;

namespace {

TEST(HouseArt, TheActivityFileReadsAndHoldsEverythingTheCodeNames) {
    platform::ArtLoadResult frame = platform::loadArtFile(modulesFolder() / "Level8.json");
    ASSERT_TRUE(frame.ok());
    // The activity file may use the classes of the level's frame file, read before it.
    auto inFrame = [&](const std::string& c) {
        for (const auto& k : frame.file->classes)
            if (k.name == c) return true;
        return false;
    };
    platform::ArtLoadResult r = platform::loadArtFile(modulesFolder() / "Level8.activity.json", inFrame);
    ASSERT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors.front());
    const platform::ArtFile files[] = {*frame.file, *r.file};
    for (const auto& p : platform::checkArt(files, activities::level8::level8ArtExpectation())) ADD_FAILURE() << p;
}

TEST(HouseArt, EveryFrameScriptFindsItsFrameOrLabel) {
    ActivityRun run;
    run.loadArt(modulesFolder() / "Level8.json");
    run.loadArt(modulesFolder() / "Level8.activity.json");
    level::Level8Board board;
    activities::level8::bindStep10(run.rt.classes(), board);
    activities::level8::bindStep10FigureClips(run.rt.classes(), board);
    activities::level8::bindStep12(run.rt.classes(), board);
    // Resolving a class's scripts reports a missing label or frame; make
    // every class of the activity file once.
    platform::ArtLoadResult r = platform::loadArtFile(modulesFolder() / "Level8.activity.json",
                                                      [&](const std::string& c) { return run.rt.classes().isKnown(c); });
    ASSERT_TRUE(r.ok());
    for (const auto& c : r.file->classes) run.rt.runHandler([&] { run.rt.create(c.name); });
    run.rt.safePoint();
    for (const auto& e : run.rt.takeErrors()) ADD_FAILURE() << e;
}

}  // namespace
