// The monkey in the window build on a virtual X server: its events come
// through SDL's event queue, the window draws after each, and besides the
// headless rules the drawing cache stays under its cap and SDL logs no error.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "robustness/robustness_dir.hpp"
#include "support/virtual_display.hpp"

namespace {

TEST(WindowMonkey, AShortRunThroughTheWindowsEventQueueBreaksNothing) {
    if (!testdisplay::onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (apt-get install xvfb)";
    testdisplay::VirtualDisplay display;
    std::string why;
    if (!display.start(&why)) GTEST_SKIP() << "the virtual X server did not start: " << why;

    robustness::FreshFolder dir("window-monkey");
    const auto report = dir.path / "report.txt";
    // Long enough for the game to be started again twice: a new session's
    // sounds meet the window's mixer that outlived the last one.
    const std::string cmd = std::string("SDL_AUDIODRIVER=dummy '") + FEATHERLY_BINARY + "' --monkey 2000 --seed 3 --data-dir '" +
                            (dir.path / "data").string() + "' >'" + report.string() + "' 2>&1";
    const int status = display.run({"sh", "-c", cmd}, 240'000);
    std::ifstream in(report);
    std::stringstream said;
    said << in.rdbuf();
    EXPECT_EQ(status, 0) << said.str();
    EXPECT_NE(said.str().find("monkey: seed 3, 2000 events"), std::string::npos) << said.str();
    EXPECT_NE(said.str().find(" pictures drawn at 800x480"), std::string::npos) << said.str();
    EXPECT_EQ(said.str().find(", 0 restarts"), std::string::npos) << "the run no longer restarts the game: " << said.str();
    EXPECT_NE(said.str().find("result: ok"), std::string::npos) << said.str();
}

}  // namespace
