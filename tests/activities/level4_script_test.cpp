// The level 4 play-through script (tests/scenarios/level4.txt) run by the
// headless driver over the whole game, with level 4's activity bound beside
// its frame: from the title menu to the level-complete screen.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/script_play.hpp"
#include "shell/game.hpp"
#include "app/game_modules.hpp"
#include "shell/swc_class.hpp"

namespace {

namespace fs = std::filesystem;

using testplay::Played;

// The state line also tells the food the host remembers.
Played play(const fs::path& script) {
    return testplay::playScript(script, testplay::gameStarter(app::gameModules(), [](shell::Game& g) {
                                    return "food=" + g.host().currentFoodColor;
                                }));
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
