// Level 9's activity art against its clips' frame scripts.

#include <gtest/gtest.h>

#include "activities/level9/level9_module.hpp"
#include "activities/support/activity_run.hpp"
#include "level/levels/level9.hpp"
#include "platform/art/art_loader.hpp"

using namespace activitytest;

namespace {

TEST(Level9Art, EveryFrameScriptFindsItsFrameOrLabel) {
    ActivityRun run;
    const char* const files[] = {"Level9.json", "Level9.activity.json", "Level9.backyard.json"};
    for (const char* f : files) run.loadArt(modulesFolder() / f);
    level::Level9Board board;
    activities::level9::bindStep13(run.rt.classes(), board);
    activities::level9::bindStep14(run.rt.classes(), board);
    // Resolving a class's scripts reports a missing label or frame; make
    // every class of the scenes' files once.
    for (const char* f : {"Level9.activity.json", "Level9.backyard.json"}) {
        platform::ArtLoadResult r = platform::loadArtFile(modulesFolder() / f, [&](const std::string& c) {
            return run.rt.classes().isKnown(c);
        });
        ASSERT_TRUE(r.ok()) << f;
        for (const auto& c : r.file->classes) run.rt.runHandler([&] { run.rt.create(c.name); });
    }
    run.rt.safePoint();
    for (const auto& e : run.rt.takeErrors()) ADD_FAILURE() << e;
}

}  // namespace
