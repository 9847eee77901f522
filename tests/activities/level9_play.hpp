#pragma once
// Level 9's scripts played in-process over the whole game on a fresh data
// folder, with the choices of earlier levels set on the host first. The
// `state` answer carries the level's own words too: the food copied from
// level 8, the chosen flag and float, the coin total and, while the
// backyard shows, Pomsy's and Dad's demands.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "activities/level9/step14_marshlet.hpp"
#include "app/driver/headless_run.hpp"
#include "level/levels/level9.hpp"
#include "platform/runtime.hpp"
#include "shell/game.hpp"
#include "app/game_modules.hpp"
#include "shell/swc_class.hpp"

namespace level9test {

namespace fs = std::filesystem;

// What the host holds from earlier levels when the run starts.
struct EarlierChoices {
    std::string food = "food1";   // level 8
    std::string home = "col1";    // level 5's duck house, table, plates, slide
    std::string table = "col1";
    std::string plate = "col1";
    std::string slider = "col1";
    std::string wood = "wood1";   // level 6
};

struct Played {
    int status;
    std::string out;
};

inline activities::level9::Step14_Marshlet* backyard(platform::Node& from) {
    if (auto* s = dynamic_cast<activities::level9::Step14_Marshlet*>(&from)) return s;
    for (std::size_t i = 0; i < from.numChildren(); ++i)
        if (auto* s = backyard(*from.childAt(i))) return s;
    return nullptr;
}

inline Played play(const std::string& commands, const EarlierChoices& choices = {}) {
    static int runs = 0;
    fs::path dir = fs::path(::testing::TempDir()) /
                   ("featherly_level9_" + std::to_string(::getpid()) + "_" + std::to_string(++runs));
    fs::remove_all(dir);
    fs::create_directories(dir);
    app::DriverOptions options;
    options.headless = true;
    options.dataDir = dir.string();
    std::istringstream in(commands);
    std::ostringstream out, err;
    int status = app::runHeadless(options, in, out, err, [&choices](app::Session& s) {
        shell::GameOptions o;
        o.modules = app::gameModules();
        auto game = std::make_shared<shell::Game>(s.runtime(), s.services(), s.mixer(), std::move(o));
        shell::Game* g = game.get();
        shell::SWCClass& host = g->host();
        host.currentFoodColor2 = choices.food;
        host.currentHomeColor = choices.home;
        host.currentTableColor = choices.table;
        host.currentPlateColor = choices.plate;
        host.currentSliderColor = choices.slider;
        host.currentWoodColor = choices.wood;
        s.hooks.state = [g] {
            auto& b = g->runtime().classes().shared<level::Level9Board>();
            std::string line = g->stateLine() + " food9=" + b.currentFColor9 + " flag=" + b.flagColor +
                               " float=" + b.floatColor + " coins=" + std::to_string(g->host().gameData.TotalDiamonds);
            if (auto* yard = backyard(g->runtime().stage()))
                line += " H=" + yard->H.nextAction + " D=" + yard->D.nextAction;
            return line;
        };
        s.hooks.record = [g] { return g->recordText(); };
        s.hooks.load = [g](const std::string& name) {
            g->load(name);
            return std::string();
        };
        s.hooks.exited = [g] { return g->exited(); };
        s.keepGame(std::move(game));
    });
    fs::remove_all(dir);
    return {status, out.str() + err.str()};
}

inline std::string scenario() {
    const fs::path script = fs::path(FEATHERLY_TEST_DIR) / "scenarios" / "level9.txt";
    std::ifstream f(script);
    EXPECT_TRUE(f) << "no level 9 script at " << script;
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The play-through script up to (not including) the line that starts with `marker`.
inline std::string scenarioUpTo(const std::string& marker) {
    const std::string all = scenario();
    const auto at = all.find("\n" + marker);
    EXPECT_NE(at, std::string::npos) << "no line " << marker << " in level9.txt";
    return all.substr(0, at + 1);
}

inline std::string lastAnswer(const std::string& out) {
    std::string s = out;
    while (!s.empty() && s.back() == '\n') s.pop_back();
    return s.substr(s.rfind('\n') + 1);
}

}  // namespace level9test
