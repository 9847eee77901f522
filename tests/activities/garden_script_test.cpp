// The level 1 play-through script (tests/scenarios/level1.txt) run by the
// headless driver over the whole game: the host, the level module with its
// intro, the garden and the level-complete screen.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "activities/level1/level1_module.hpp"
#include "app/driver/headless_run.hpp"
#include "shell/game.hpp"
#include "shell/game_modules.hpp"

namespace {

namespace fs = std::filesystem;

// The game's modules, with level 1's activity bound beside its frame.
shell::ModuleRegistry gardenModules() {
    shell::ModuleRegistry modules = shell::gameModules();
    modules.add("Level1", activities::level1::bindLevel1Module);
    return modules;
}

void startGarden(app::Session& s) {
    shell::GameOptions options;
    options.modules = gardenModules();
    auto game = std::make_shared<shell::Game>(s.runtime(), s.services(), s.mixer(), std::move(options));
    shell::Game* g = game.get();
    s.hooks.state = [g] { return g->stateLine(); };
    s.hooks.record = [g] { return g->recordText(); };
    s.hooks.load = [g](const std::string& name) {
        g->load(name);
        return std::string();
    };
    s.hooks.exited = [g] { return g->exited(); };
    s.keepGame(std::move(game));
}

struct Played {
    int status;
    std::string out;
    std::string err;
};

Played play(const fs::path& script, std::uint64_t seed) {
    fs::path dir = fs::path(::testing::TempDir()) / ("featherly_garden_" + std::to_string(::getpid()) + "_" +
                                                     std::to_string(seed));
    fs::remove_all(dir);
    fs::create_directories(dir);
    app::DriverOptions options;
    options.headless = true;
    options.script = script.string();
    options.dataDir = dir.string();
    options.seed = seed;
    std::istringstream in;
    std::ostringstream out, err;
    int status = app::runHeadless(options, in, out, err, startGarden);
    fs::remove_all(dir);
    return {status, out.str(), err.str()};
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
    Played p = play(fs::path(FEATHERLY_TEST_DIR) / "scenarios" / "level1.txt", 1);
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
