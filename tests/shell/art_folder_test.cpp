// Where the game finds its art: beside the program once installed, the
// source tree's only for a program still in its build folder, and nowhere
// (with a message naming the place) for an installed copy without its art.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "shell/module_file_reader.hpp"

namespace fs = std::filesystem;

TEST(ArtFolder, BesideTheProgramThenTheBuildsSourceTreeElseAClearMiss) {
    fs::path dir = fs::temp_directory_path() / ("featherly-artfolder-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "with" / "assets" / "modules");
    fs::create_directories(dir / "without");
    std::ofstream(dir / "with" / "assets" / "modules" / "SWCClass.json") << "{}";

    auto installed = shell::chooseModulesFolder(dir / "with" / "featherly");
    EXPECT_TRUE(installed.found);
    EXPECT_EQ(installed.folder, dir / "with" / "assets" / "modules");

    auto bare = shell::chooseModulesFolder(dir / "without" / "featherly");
    EXPECT_FALSE(bare.found) << "an installed copy never falls back to the build machine's checkout";
    EXPECT_EQ(bare.folder, dir / "without" / "assets" / "modules");
    EXPECT_NE(bare.where.find((dir / "without" / "assets" / "modules").string()), std::string::npos) << bare.where;

    auto developing = shell::chooseModulesFolder(FEATHERLY_BINARY);
    EXPECT_TRUE(developing.found);
    EXPECT_EQ(developing.folder, fs::path(FEATHERLY_SOURCE_ASSETS) / "modules");
    EXPECT_NE(developing.where.find("development build"), std::string::npos);
    fs::remove_all(dir);
}
