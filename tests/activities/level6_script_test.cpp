// The level 6 play-through script (tests/scenarios/level6.txt) run by the
// headless driver over the whole game, with level 6's activity bound beside
// its frame, and what the level leaves in the host for later levels.

#include <gtest/gtest.h>

#include <string>

#include "support/level_state.hpp"
#include "support/scenario_text.hpp"
#include "support/script_play.hpp"

namespace {

// What the host held when the script last asked for the state.
struct HostSeen {
    std::string woodColor;
    bool returnL6 = false;
};

struct Played {
    testplay::Played run;
    HostSeen host;
};

Played play(const std::string& script, const testplay::EarlierChoices& choices = {}) {
    HostSeen seen;
    testplay::Played run = testplay::playCommands(script, testplay::startWith(choices, [&seen](shell::Game& g) {
                                                      seen.woodColor = g.host().currentWoodColor;
                                                      seen.returnL6 = g.host().gameData.isReturnL6;
                                                      return std::string();
                                                  }));
    return {std::move(run), seen};
}

std::string scenario() { return testplay::scenario("level6"); }

TEST(ShelvesScript, PlaysFromTheTitleMenuToTheLevelCompleteScreenAndHandsTheWoodOn) {
    Played p = play(scenario());
    ASSERT_EQ(p.run.status, 0) << p.run.out << p.run.err;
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
    ASSERT_EQ(p.run.status, 0) << p.run.out << p.run.err;
    EXPECT_TRUE(p.host.returnL6);
    EXPECT_EQ(p.host.woodColor, "wood4");
}

// Replay after the choice starts the host's wood afresh for later levels.
TEST(ShelvesScript, ReplayPutsTheHostsWoodBackToTheFirst) {
    Played p = play(scenario() + "until 300 show btnReplay => visible=1 pointer=1\ntap btnReplay\n"
                                 "until 10 state => game=game\nuntil 10 show pomsy => label=comeInGarg\nstate\n");
    ASSERT_EQ(p.run.status, 0) << p.run.out << p.run.err;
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
    testplay::EarlierChoices fromLevelFive;
    fromLevelFive.home = "col3";
    fromLevelFive.plate = "col5";
    fromLevelFive.table = "col2";
    fromLevelFive.slider = "col6";
    Played p = play(s, fromLevelFive);
    ASSERT_EQ(p.run.status, 0) << p.run.out << p.run.err;
}

}  // namespace
