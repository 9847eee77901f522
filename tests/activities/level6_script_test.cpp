// The level 6 play-through script (tests/scenarios/level6.txt) run by the
// headless driver over the whole game, with level 6's activity bound beside
// its frame, and what the level leaves in the host for later levels.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/driver/headless_run.hpp"
#include "shell/game.hpp"
#include "app/game_modules.hpp"
#include "shell/swc_class.hpp"

namespace {

namespace fs = std::filesystem;

// What the host held when the script last asked for the state.
struct HostSeen {
    std::string woodColor;
    bool returnL6 = false;
};

shell::ModuleRegistry shelvesModules() {
    shell::ModuleRegistry modules = app::gameModules();
    return modules;
}

struct Played {
    int status;
    std::string out;
    std::string err;
    HostSeen host;
};

// Choices of earlier levels, set on the host before the script starts.
using HostSetup = std::function<void(shell::SWCClass&)>;

Played play(const std::string& script, HostSetup setup = {}) {
    fs::path dir = fs::path(::testing::TempDir()) / ("featherly_shelves_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path file = dir / "script.txt";
    std::ofstream(file) << script;
    HostSeen seen;
    auto start = [&seen, &setup](app::Session& s) {
        shell::GameOptions options;
        options.modules = shelvesModules();
        auto game = std::make_shared<shell::Game>(s.runtime(), s.services(), s.mixer(), std::move(options));
        shell::Game* g = game.get();
        if (setup) setup(g->host());
        s.hooks.state = [g, &seen] {
            seen.woodColor = g->host().currentWoodColor;
            seen.returnL6 = g->host().gameData.isReturnL6;
            return g->stateLine();
        };
        s.hooks.record = [g] { return g->recordText(); };
        s.hooks.load = [g](const std::string& name) {
            g->load(name);
            return std::string();
        };
        s.hooks.exited = [g] { return g->exited(); };
        s.keepGame(std::move(game));
    };
    app::DriverOptions options;
    options.headless = true;
    options.script = file.string();
    options.dataDir = (dir / "data").string();
    options.seed = 1;
    std::istringstream in;
    std::ostringstream out, err;
    int status = app::runHeadless(options, in, out, err, start);
    fs::remove_all(dir);
    return {status, out.str(), err.str(), seen};
}

std::string scenario() {
    std::ifstream in(fs::path(FEATHERLY_TEST_DIR) / "scenarios" / "level6.txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ShelvesScript, PlaysFromTheTitleMenuToTheLevelCompleteScreenAndHandsTheWoodOn) {
    Played p = play(scenario());
    ASSERT_EQ(p.status, 0) << p.out << p.err;
    // The wood chosen in the panel is the one later levels show.
    EXPECT_EQ(p.host.woodColor, "wood4");
}

// The script up to the wood choice, then Home: the flag that sends the map's
// Pomsy on to level 7 is set, and the chosen wood survives the leaving.
TEST(ShelvesScript, HomeAfterTheWoodChoiceSetsTheReturnFlagAndKeepsTheWood) {
    std::string s = scenario();
    const std::string cut = "# The board into the trolley";
    ASSERT_NE(s.find(cut), std::string::npos);
    s = s.substr(0, s.find(cut));
    s += "tap @Step7_Marshlet/BtnHome\nuntil 10 state => module=Welcome\nstate\n";
    Played p = play(s);
    ASSERT_EQ(p.status, 0) << p.out << p.err;
    EXPECT_TRUE(p.host.returnL6);
    EXPECT_EQ(p.host.woodColor, "wood4");
}

// Replay after the choice starts the host's wood afresh for later levels.
TEST(ShelvesScript, ReplayPutsTheHostsWoodBackToTheFirst) {
    Played p = play(scenario() + "until 300 show btnReplay => visible=1 pointer=1\ntap btnReplay\n"
                                 "until 10 state => game=game\nuntil 10 show pomsy => label=comeInGarg\nstate\n");
    ASSERT_EQ(p.status, 0) << p.out << p.err;
    EXPECT_EQ(p.host.woodColor, "wood1");
}

// The colours chosen in level 5 show on the duck-home items, in the trolley,
// on their shelves and on the carried copy.
TEST(ShelvesScript, TheDuckHomeItemsShowTheColoursOfLevelFive) {
    std::string s = scenario();
    const std::string cut = "# 2. The cat things";
    ASSERT_NE(s.find(cut), std::string::npos);
    s = s.substr(0, s.find(cut));
    s += "expect show homeMc1 => label=col3\n"
         "expect show plateMc1 => label=col5\n"
         "expect show tableMc1 => label=col2\n"
         "expect show fugaMc1 => label=col6\n"
         "expect show trollyMc/bag/homeMc => label=col3\n"
         "expect show trollyMc/bag/fugaMc => label=col6\n"
         "tap plateMc\n"
         "expect show Dobj/obj1 => label=col5\n"
         "tapin plateMc1\n"
         "expect show plateMc1 => alpha=1 label=col5\n";
    // The first expectations of the road in name the defaults; drop them.
    for (const char* line : {"expect show homeMc1 => label=col1\n", "expect show trollyMc/bag/homeMc => label=col1\n",
                             "expect show trollyMc/bag/fugaMc => label=col1\n"}) {
        auto at = s.find(line);
        ASSERT_NE(at, std::string::npos) << line;
        s.erase(at, std::string(line).size());
    }
    Played p = play(s, [](shell::SWCClass& h) {
        h.currentHomeColor = "col3";
        h.currentPlateColor = "col5";
        h.currentTableColor = "col2";
        h.currentSliderColor = "col6";
    });
    ASSERT_EQ(p.status, 0) << p.out << p.err;
}

}  // namespace
