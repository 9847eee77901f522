// The map's speech clip holds each spoken pose under its label (what the
// menus' code names in their art is checked with every module's, in
// tests/activities/module_art_test.cpp).

#include <gtest/gtest.h>

#include "menus/map/selection.hpp"
#include "platform/art/art_loader.hpp"
#include "shell/module_file_reader.hpp"

namespace menus {
namespace {

// A failed load is noted with its first error and gives an empty ArtFile. The test then stops at
// its own check, because no speech class is found in it.
platform::ArtFile load(const std::string& module) {
    auto r = platform::loadArtFile(shell::defaultModulesFolder() / (module + ".json"));
    EXPECT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors.front());
    return r.file.value_or(platform::ArtFile{});
}

TEST(MenuArt, EachSpokenPoseStandsUnderItsLabel) {
    platform::ArtFile file = load("Selection");
    const platform::ArtClass* speech = nullptr;
    // The pointer found here leads into file.classes, so file must stay alive and unchanged for as
    // long as speech is used.
    for (const auto& c : file.classes)
        if (c.name == mapclass::kSpeech) speech = &c;
    ASSERT_NE(speech, nullptr);
    // Label and class name are paired by hand because the class names follow no single pattern:
    // Level1 ends in "d1l_227", Level2 in "d22_219".
    const std::vector<std::pair<std::string, std::string>> poses{
        {"hi", "Babyfront_Stadnd_d1_215"},   {"comealong", "Babyfront_Stadnd_d2_218"},
        {"Level1", "Babyfront_Stadnd_d1l_227"}, {"Level2", "Babyfront_Stadnd_d22_219"},
        {"Level3", "Babyfront_Stadnd_d3l_220"}, {"Level4", "Babyfront_Stadnd_d4l_221"},
        {"Level5", "Babyfront_Stadnd_d5l_222"}, {"Level6", "Babyfront_Stadnd_d6l_223"},
        {"Level7", "Babyfront_Stadnd_d7l_224"}, {"Level8", "Babyfront_Stadnd_d8l_225"},
        {"Level9", "Babyfront_Stadnd_d9l_226"}};
    for (const auto& [label, cls] : poses) {
        int frame = speech->frameOfLabel(label);
        bool found = false;
        // Both ends of a child's span count: one lasting from frame 4 to frame 9 is shown at a
        // label on 4 and at one on 9.
        for (const auto& k : speech->children) found = found || (k.className == cls && k.firstFrame <= frame && frame <= k.lastFrame);
        EXPECT_TRUE(found) << cls << " is not shown at \"" << label << "\"";
    }
}

}  // namespace
}  // namespace menus
