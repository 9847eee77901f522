// The host's art file holds every instance, label and frame that the host's
// code and scripts name, and the preloader's bars stand where its scripts
// need them.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/art/art_check.hpp"
#include "platform/art/art_loader.hpp"
#include "shell/host_clips.hpp"

using namespace platform;
namespace hc = shell::hostclass;

namespace {

// Reads the art from the source tree's assets, whose path is a macro set by the build, so an edit
// to that file is checked directly.
ArtLoadResult loadHostArt() { return loadArtFile(std::filesystem::path(FEATHERLY_SOURCE_ASSETS) / "modules" / "SWCClass.json"); }

// The result points into the given file and is valid only as long as that file lives, which is why
// the tests keep the load result in a local. An unknown name gives null.
const ArtClass* classIn(const ArtFile& f, const std::string& name) {
    for (const auto& c : f.classes)
        if (c.name == name) return &c;
    return nullptr;
}

// Searches direct children only. A path such as "exitpopup/btnYes" is not followed here.
const ArtChild* childIn(const ArtClass& c, const std::string& name) {
    for (const auto& k : c.children)
        if (k.name == name) return &k;
    return nullptr;
}

}  // namespace

TEST(HostArt, HoldsWhatTheHostsCodeNames) {
    ArtLoadResult art = loadHostArt();
    // Stops the test on a failed load, since the file is dereferenced below.
    ASSERT_TRUE(art.ok()) << (art.errors.empty() ? "" : art.errors.front());

    // Each row names a class, who needs it, the instances it must hold, with a slash leading into
    // a child, and in the last braces the frames it must have. The intro needs frame 68 because it
    // starts on frame 1 and leaves on tick 67. Frame 12 is where the preloader starts its bars,
    // and frame 50 is where the start button is armed.
    ArtExpectation expected{{
        {hc::kHost, "the host's start-up", {"zandorIntro", "mc2", "bar"}, {}, {}, {1}},
        {hc::kIntro, "the intro's end", {}, {}, {}, {68}},
        {hc::kPreloader, "the preloader's scripts", {"bar", "bar1"}, {}, {}, {1, 12}},
        {hc::kBarDisplay, "the start button", {"start1", "start2"}, {}, {}, {1, 50}},
        {hc::kLogoLink, "the logo link", {}, {}, {}, {1}},
        {hc::kTitleLink, "the title link", {}, {}, {}, {1}},
        {hc::kHeadFigure, "the head figure", {}, {}, {}, {1}},
        {hc::kButtonGraphic, "the button graphic", {}, {}, {}, {1}},
        {hc::kLoadingScreen, "the loader", {}, {}, {}, {1, 2}},
        {hc::kExitScreen, "the exit screen", {"blackPatch", "exitpopup", "exitpopup/btnYes", "exitpopup/btnNo"}, {}, {}, {1}},
    }};
    auto missing = checkArt(*art.file, expected);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(missing.empty()) << missing.front();
}

TEST(HostArt, ThePreloadersBarsAreWhereItsScriptsReachThem) {
    ArtLoadResult art = loadHostArt();
    ASSERT_TRUE(art.ok());
    const ArtFile& f = *art.file;

    const ArtClass* host = classIn(f, hc::kHost);
    ASSERT_NE(host, nullptr);
    for (const char* name : {"zandorIntro", "mc2", "bar"}) {
        const ArtChild* k = childIn(*host, name);
        ASSERT_NE(k, nullptr) << name;
        EXPECT_EQ(k->firstFrame, 1) << name << " is placed on the host's first frame";
    }
    EXPECT_EQ(childIn(*host, "zandorIntro")->className, hc::kIntro);
    EXPECT_EQ(childIn(*host, "mc2")->className, hc::kPreloader);
    // The intro lies on top, hiding the preloader until it leaves.
    EXPECT_EQ(host->children.back().name, "zandorIntro");

    const ArtClass* mc2 = classIn(f, hc::kPreloader);
    ASSERT_NE(mc2, nullptr);
    const ArtChild* display = childIn(*mc2, "bar");
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->className, hc::kBarDisplay) << "the bar display is one of the preloader's bars";
    // Built on frame 1 and kept through frame 12, so it rests stopped until
    // frame 12 starts it.
    EXPECT_EQ(display->firstFrame, 1);
    // The same instance has to last from frame 1 to frame 12, while bar1 below may appear later,
    // provided it is there on frame 12.
    EXPECT_GE(display->lastFrame, 12);
    const ArtChild* other = childIn(*mc2, "bar1");
    ASSERT_NE(other, nullptr);
    EXPECT_LE(other->firstFrame, 12);
    EXPECT_GE(other->lastFrame, 12);

    const ArtClass* bars = classIn(f, hc::kBarDisplay);
    const ArtChild* start = childIn(*bars, "start2");
    // The display stops on frame 50 and the button is tapped there, so frame 50 must lie within
    // the button's span.
    EXPECT_LE(start->firstFrame, 50);
    EXPECT_GE(start->lastFrame, 50);
    // The smaller side counts: a button of 200 by 40 would fail, because its height is below 60.
    EXPECT_GE(std::min(classIn(f, "PreloaderButton")->box.width, classIn(f, "PreloaderButton")->box.height), 60)
        << "a start button a small finger can hit";
}
