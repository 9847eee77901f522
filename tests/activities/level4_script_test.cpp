// The level 4 play-through script (tests/scenarios/level4.txt) run by the
// headless driver over the whole game, with level 4's activity bound beside
// its frame: from the title menu to the level-complete screen.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "activities/level4/level4_module.hpp"
#include "app/driver/headless_run.hpp"
#include "shell/game.hpp"
#include "shell/game_modules.hpp"
#include "shell/swc_class.hpp"

namespace {

namespace fs = std::filesystem;

shell::ModuleRegistry firstAidModules() {
    shell::ModuleRegistry modules = shell::gameModules();
    modules.add("Level4", activities::level4::bindLevel4Module);
    return modules;
}

void startGame(app::Session& s) {
    shell::GameOptions options;
    options.modules = firstAidModules();
    auto game = std::make_shared<shell::Game>(s.runtime(), s.services(), s.mixer(), std::move(options));
    shell::Game* g = game.get();
    // The state line also tells the food the host remembers.
    s.hooks.state = [g] { return g->stateLine() + " food=" + g->host().currentFoodColor; };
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

Played play(const fs::path& script) {
    fs::path dir = fs::path(::testing::TempDir()) / ("featherly_first_aid_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    app::DriverOptions options;
    options.headless = true;
    options.script = script.string();
    options.dataDir = dir.string();
    options.seed = 1;
    std::istringstream in;
    std::ostringstream out, err;
    int status = app::runHeadless(options, in, out, err, startGame);
    fs::remove_all(dir);
    return {status, out.str(), err.str()};
}

std::string tail(const std::string& s) { return s.substr(s.size() > 4000 ? s.size() - 4000 : 0); }

fs::path playThrough() { return fs::path(FEATHERLY_TEST_DIR) / "scenarios" / "level4.txt"; }

TEST(FirstAidScript, PlaysFromTheTitleMenuToTheLevelCompleteScreen) {
    Played p = play(playThrough());
    EXPECT_EQ(p.status, 0) << tail(p.out) << p.err;
    // The food chosen in the panel reached the host once the panel closed.
    EXPECT_NE(p.out.find("food=food4"), std::string::npos) << p.out;
}

// The play-through up to the open food panel, then a pause: after Play the
// level is in "popup" again and the back key closes the panel, whose food
// demand comes back.
TEST(FirstAidScript, APauseOverTheOpenFoodPanelLeavesItOpenForTheBackKey) {
    std::ifstream in(playThrough());
    std::ostringstream script;
    for (std::string line; std::getline(in, line);) {
        script << line << "\n";
        if (line == "until 5 show foodOptns => label=selectFood") break;
    }
    script << "expect state => game=popup\n"
              "background\n"
              "expect state => game=pause\n"
              "foreground\n"
              "tap btnPlay\n"
              "expect state => game=popup\n"
              "expect show foodOptns => label=selectFood visible=1\n"
              "back\n"
              "until 5 state => game=game\n"
              "until 5 show foodOptns => frame=1\n"
              "until 10 show bubbleH => label=canAct\n"
              "expect show bubbleH/hint => label=selectFood\n";
    fs::path file = fs::path(::testing::TempDir()) / ("featherly_first_aid_pause_" + std::to_string(::getpid()) + ".txt");
    std::ofstream(file) << script.str();
    Played p = play(file);
    fs::remove(file);
    EXPECT_EQ(p.status, 0) << tail(p.out) << p.err;
}

}  // namespace
