// Level 9's activity art against its clips' frame scripts.

#include <gtest/gtest.h>

#include "activities/level9/level9_module.hpp"
#include "activities/support/activity_run.hpp"
#include "level/levels/level9.hpp"
#include "platform/art/art_loader.hpp"

using namespace activitytest;

namespace {

TEST(MorningArt, EveryFrameScriptFindsItsFrameOrLabel) {
    ActivityRun run;
    run.loadArt(modulesFolder() / "Level9.json");
    run.loadArt(modulesFolder() / "Level9.activity.json");
    level::Level9Board board;
    activities::level9::bindStep13(run.rt.classes(), board);
    // Resolving a class's scripts reports a missing label or frame; make
    // every class of the activity file once.
    platform::ArtLoadResult r = platform::loadArtFile(modulesFolder() / "Level9.activity.json",
                                                      [&](const std::string& c) { return run.rt.classes().isKnown(c); });
    ASSERT_TRUE(r.ok());
    for (const auto& c : r.file->classes) run.rt.runHandler([&] { run.rt.create(c.name); });
    run.rt.safePoint();
    for (const auto& e : run.rt.takeErrors()) ADD_FAILURE() << e;
}

}  // namespace
