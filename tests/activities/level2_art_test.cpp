// Level 2's activity art against what its code names.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "activities/level2/step2_clips.hpp"
#include "level/levels/level2.hpp"
#include "platform/art/art_check.hpp"
#include "platform/art/art_loader.hpp"
#include "platform/runtime.hpp"

namespace {

std::filesystem::path modules() { return std::filesystem::path(FEATHERLY_SOURCE_ASSETS) / "modules"; }

// The level's frame first, as the module loader reads them: the activity's
// file places classes of the frame's (the circular logo).
std::vector<platform::ArtFile> levelFiles() {
    std::vector<platform::ArtFile> files;
    auto frame = platform::loadArtFile(modules() / "Level2.json");
    EXPECT_TRUE(frame.ok()) << (frame.errors.empty() ? "" : frame.errors.front());
    if (!frame.ok()) return files;
    files.push_back(*frame.file);
    auto known = [&](const std::string& c) {
        for (const auto& cls : files.front().classes)
            if (cls.name == c) return true;
        return false;
    };
    auto part = platform::loadArtFile(modules() / "Level2.activity.json", known);
    EXPECT_TRUE(part.ok()) << (part.errors.empty() ? "" : part.errors.front());
    if (part.ok()) files.push_back(*part.file);
    return files;
}

TEST(DuckBathArt, TheActivityFileReadsAndHoldsEverythingTheCodeNames) {
    auto files = levelFiles();
    ASSERT_EQ(files.size(), 2u);
    for (const auto& p : platform::checkArt(files, activities::level2::step2ArtExpectation())) ADD_FAILURE() << p;
}

TEST(DuckBathArt, EveryFrameScriptFindsItsFrameOrLabel) {
    platform::Runtime rt;
    rt.quietErrors = true;
    auto files = levelFiles();
    ASSERT_EQ(files.size(), 2u);
    for (const auto& f : files) rt.classes().define(f);
    auto& board = rt.classes().shared<level::Level2Board>();
    activities::level2::bindStep2(rt.classes(), board);
    // Resolving a class's scripts reports a missing label or frame; make
    // every class of the activity once.
    for (const auto& cls : files.back().classes) {
        if (cls.name == "Step2_Marshlet") continue;
        rt.runHandler([&] { rt.create(cls.name); });
    }
    rt.safePoint();
    for (const auto& e : rt.takeErrors()) ADD_FAILURE() << e;
}

}  // namespace
