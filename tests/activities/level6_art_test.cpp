// Level 6's activity art against what its code names.

#include <gtest/gtest.h>

#include "activities/level6/step7_clips.hpp"
#include "activities/support/activity_run.hpp"
#include "level/levels/level6.hpp"
#include "platform/art/art_check.hpp"
#include "platform/art/art_loader.hpp"

using namespace activitytest;

namespace {

TEST(ShelvesArt, TheActivityFileReadsAndHoldsEverythingTheCodeNames) {
    platform::ArtLoadResult frame = platform::loadArtFile(modulesFolder() / "Level6.json");
    // The read has to succeed before going on, because both the lambda below and the file list
    // dereference frame.file.
    ASSERT_TRUE(frame.ok());
    // The logo button's class comes with the level's own file, read first.
    auto known = [&frame](const std::string& c) {
        for (const auto& k : frame.file->classes)
            if (k.name == c) return true;
        return false;
    };
    // The activity file names a class that it does not define itself. The callback answers for the
    // classes of the first file, so that name is accepted.
    platform::ArtLoadResult r = platform::loadArtFile(modulesFolder() / "Level6.activity.json", known);
    ASSERT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors.front());
    std::vector<platform::ArtFile> files{*frame.file, *r.file};
    // Each entry checkArt returns becomes a failure of its own, so one run lists them all; an
    // empty result passes.
    for (const auto& p : platform::checkArt(files, activities::level6::step7ArtExpectation())) ADD_FAILURE() << p;
}

TEST(ShelvesArt, EveryFrameScriptFindsItsFrameOrLabel) {
    ActivityRun run;
    run.loadArt(modulesFolder() / "Level6.json");
    run.loadArt(modulesFolder() / "Level6.activity.json");
    level::Level6Board board;
    activities::level6::bindStep7(run.rt.classes(), board);
    for (const auto& name : run.rt.classes().classNames()) {
        if (name == "Step7_Marshlet" || name.find("Level6") != std::string::npos) continue;
        // Every remaining class is created once, and errors are read only after the safe point, so
        // one bad script does not hide those of later classes.
        run.rt.runHandler([&] { run.rt.create(name); });
    }
    run.rt.safePoint();
    for (const auto& e : run.rt.takeErrors()) ADD_FAILURE() << e;
}

}  // namespace
