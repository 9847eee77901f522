// The level 1 play-through script (tests/scenarios/level1.txt) run by the
// headless driver over the whole game: the host, the level module with its
// intro, the garden and the level-complete screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "support/scenario_text.hpp"
#include "support/script_play.hpp"

namespace {

namespace fs = std::filesystem;

using testplay::Played;

Played play(const fs::path& script, std::uint64_t seed) {
    return testplay::playScript(script, testplay::gameStarter(), seed);
}

// The coin totals of the script's `state` answers, in order.
std::vector<int> coinTotals(const std::string& out) {
    std::vector<int> totals;
    std::regex coins(R"(\bcoins=(-?\d+)\b)");
    for (std::sregex_iterator it(out.begin(), out.end(), coins), end; it != end; ++it)
        totals.push_back(std::stoi((*it)[1]));
    return totals;
}

TEST(GardenScript, PlaysFromTheIntrosStartToTheLevelCompleteScreensCoins) {
    Played p = play(testplay::scenarioFile("level1"), 1);
    ASSERT_EQ(p.status, 0) << p.out << p.err;
    // The script shows the total before the level and after the landing.
    std::vector<int> totals = coinTotals(p.out);
    ASSERT_GE(totals.size(), 2u) << p.out;
    EXPECT_EQ(totals.back() - totals.front(), 20) << "the landing pays 20 coins\n" << p.out;
}

}  // namespace

namespace {

TEST(GardenScript, TheTopBarOverTheWholeGame) {
    Played p = play(fs::path(FEATHERLY_TEST_DIR) / "fixtures" / "activity_garden_top_bar.txt", 1);
    EXPECT_EQ(p.status, 0) << p.out << p.err;
}

}  // namespace
