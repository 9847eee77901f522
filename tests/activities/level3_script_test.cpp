// The level 3 play-through script (tests/scenarios/level3.txt) run by the
// headless driver over the whole game, from the title menu into the
// bathroom.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "activities/level3/level3_module.hpp"
#include "support/script_play.hpp"
#include "shell/game.hpp"
#include "shell/game_modules.hpp"

namespace {

namespace fs = std::filesystem;

using testplay::Played;

Played play(const fs::path& script) { return testplay::playScript(script, testplay::gameStarter()); }

TEST(BathroomScript, PlaysFromTheTitleMenuThroughTheBathToTheCareOptions) {
    Played p = play(fs::path(FEATHERLY_TEST_DIR) / "scenarios" / "level3.txt");
    EXPECT_EQ(p.status, 0) << p.out << p.err;
}

}  // namespace
