// The level 3 play-through script (tests/scenarios/level3.txt) run by the
// headless driver over the whole game, from the title menu through the
// bathroom to the level-complete screen, and its first part replayed with
// a pause, the back key or Home in the middle of the care turns.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shell/game.hpp"
#include "support/scenario_text.hpp"
#include "support/script_play.hpp"

namespace {

using testplay::Played;
using testplay::tail;

// The play-through's lines up to and including the `nth` line `last`, each
// passed through `edit`, then `more`.
Played playPrefix(const std::string& last, const std::string& more,
                  const std::function<std::string(const std::string&)>& edit = {}, int nth = 1) {
    return testplay::playCommands(testplay::scenarioThrough("level3", last, nth, edit) + more, testplay::gameStarter());
}

// The labels the suggestion bubble showed, in order.
std::vector<std::string> suggestions(const std::string& out) {
    std::vector<std::string> found;
    std::regex hint(R"(name=hint class=MC_bubble_pomsy_step2_screen2_649 frame=\d+ label=([a-z]_\d))");
    for (std::sregex_iterator it(out.begin(), out.end(), hint), end; it != end; ++it) found.push_back((*it)[1]);
    return found;
}

TEST(BathroomScript, PlaysFromTheTitleMenuToTheLevelCompleteScreenWhateverTheSuggestions) {
    std::set<std::string> seen;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        Played p = testplay::playScript(testplay::scenarioFile("level3"), testplay::gameStarter(), seed);
        ASSERT_EQ(p.status, 0) << "seed " << seed << "\n" << tail(p.out) << p.err;
        // One suggestion per care turn, each from its own kind of item.
        std::vector<std::string> shown = suggestions(p.out);
        ASSERT_EQ(shown.size(), 4u) << p.out;
        const char* kinds[] = {"s_", "b_", "g_", "t_"};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(shown[i].substr(0, 2), kinds[i]) << "seed " << seed;
            EXPECT_TRUE(shown[i][2] >= '1' && shown[i][2] <= '6' && shown[i].size() == 3) << shown[i];
            seen.insert(shown[i]);
        }
    }
    EXPECT_GT(seen.size(), 4u) << "the suggestions come from the run's chance source";
}

// Every sound event of the road up to the elephant's water, replayed: no
// loop started on the way (Pomsy's laughs and claps, her talk, the tap
// water, the hand shower) is still sounding when the water runs.
TEST(BathroomScript, NoLoopingEffectStillSoundsWhenTheElephantShowerStarts) {
    // The second tap on the elephant: the first, in free play, turns it off.
    Played p = playPrefix(
        "tap elephShower", "sounds\n",
        [](const std::string& line) { return line.rfind("expect sounds", 0) == 0 ? std::string("sounds") : line; }, 2);
    ASSERT_EQ(p.status, 0) << tail(p.out) << p.err;
    const std::set<std::string> loops{"ClapSound", "CrySound",        "DuckFlap_Level3", "handShower_Level3",
                                      "LaughSound", "PomsyTalk",      "sobbingSound",    "SplashSound",
                                      "tapWater_Level3"};
    std::map<std::string, bool> sounding;
    std::istringstream lines(p.out);
    std::string lastAnswer;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("sounds", 0) != 0) continue;
        lastAnswer = line;
        std::istringstream words(line);
        for (std::string w; words >> w;) {
            if (w.rfind("play:", 0) == 0) sounding[w.substr(5)] = true;
            if (w.rfind("stop:", 0) == 0) sounding[w.substr(5)] = false;
        }
    }
    EXPECT_NE(lastAnswer.find("play:handShower_Level3"), std::string::npos) << lastAnswer;
    for (const auto& [asset, on] : sounding)
        if (loops.count(asset) && asset != "handShower_Level3") {
            EXPECT_FALSE(on) << asset << " still sounds";
        }
}

// The ducks lifted out of the basket, the child leaves for the map and comes
// back: the new start hands Pomsy her basket full again.
TEST(BathroomScript, ANewVisitStartsWithTheDucksInTheBasket) {
    Played p = playPrefix("tap hitpickbasket",
                          "expect show pomsy1/baby/basket => frame=2\n"
                          "back\n"
                          "until 10 state => module=Selection\n"
                          "until 900 show Level3 => pointer=1\n"
                          "tap Level3\n"
                          "until 60 show btnStart => visible=1 pointer=1\n"
                          "tap btnStart\n"
                          "until 20 show bubbleH => label=canAct\n"
                          "expect show pomsy1/baby/basket => frame=1\n"
                          "tap hitpickbasket\n"
                          "expect show pomsy1/baby/basket => frame=2\n");
    EXPECT_EQ(p.status, 0) << tail(p.out) << p.err;
}

// The care panel is not a popup of the level: Back while it is open leads
// to the map, and the coins of the bubbles stay unsaved.
TEST(BathroomScript, BackWhileTheCarePanelIsOpenLeavesForTheMap) {
    Played p = playPrefix("expect show bubbleH/hint => label=sponge",
                          "expect state => game=game\n"
                          "back\n"
                          "until 10 state => module=Selection\n"
                          "expect record => numberOfDiamonds=100\n");
    EXPECT_EQ(p.status, 0) << tail(p.out) << p.err;
}

// A pause while the items page settles: the panel plays on to its stop,
// but the suggestion's count stands still until Play.
TEST(BathroomScript, APauseOverTheItemsPageHoldsTheSuggestionBack) {
    Played p = playPrefix("tap opt33",
                          "background\n"
                          "expect state => game=pause\n"
                          "until 20 show options => frame=10 playing=0\n"
                          "tick 30\n"
                          "expect show rndmHint => frame=1\n"
                          "foreground\n"
                          "tap btnPlay\n"
                          "expect state => game=game\n"
                          "until 10 show rndmHint => label=canAct\n"
                          "tap p3\n"
                          "expect show Dsponge => label=p3\n");
    EXPECT_EQ(p.status, 0) << tail(p.out) << p.err;
}

// A pause in the middle of the brush's laugh: the forty frames wait for Play.
TEST(BathroomScript, APauseDuringTheBrushesLaughHoldsTheHappyPause) {
    Played p = playPrefix("until =31 show MDuck3 => label=laugh",
                          "background\n"
                          "tick 60\n"
                          "expect show MDuck3 => label=laugh\n"
                          "foreground\n"
                          "tap btnPlay\n"
                          "until 45 show MDuck3 => label=cleanDuck\n");
    EXPECT_EQ(p.status, 0) << tail(p.out) << p.err;
}

// Home while the family eats (the routine has given taps back): the level
// is left for the title menu and nothing is saved, the bubble coins included.
TEST(BathroomScript, HomeDuringTheFeedingSavesNothing) {
    Played p = playPrefix("until =21 show MDuck3 => label=eatLoop",
                          "tap @Step3_Marshlet/BtnHome\n"
                          "until 10 state => module=Welcome coins=103\n"
                          "expect record => numberOfDiamonds=100 isLevel3Played=false\n");
    EXPECT_EQ(p.status, 0) << tail(p.out) << p.err;
}

// A record at the largest total a coin counter holds: the starter bonus, the
// bubbles and the level-complete screen's pay all stop there, in memory and
// in the record, and the total never wraps below zero.
TEST(BathroomScript, TheBubblesAtTheLargestTotalKeepItThere) {
    const std::string most = "2147483647";
    // A total that cannot grow holds from the first tick: an exact wait for a
    // coin count becomes its ticks and then the check, so the story keeps
    // its time.
    auto atTheTop = [&](const std::string& line) {
        static const std::regex coins(R"(\b(coins|numberOfDiamonds)=\d+)");
        static const std::regex exact(R"(^until =(\d+) (.*)$)");
        if (!std::regex_search(line, coins)) return line;
        return std::regex_replace(std::regex_replace(line, coins, "$1=" + most), exact, "tick $1\nexpect $2");
    };
    testplay::GameSetup setup;
    setup.before = [](shell::Game& g) { g.host().gameData.TotalDiamonds = std::numeric_limits<std::int32_t>::max(); };
    Played p = testplay::playCommands(
        testplay::scenarioThrough("level3", "until 100 state => module=Selection game=selection coins=123", 1, atTheTop) +
            "expect state => coins=" + most + "\nexpect record => numberOfDiamonds=" + most + "\n",
        testplay::gameStarter(std::move(setup)));
    EXPECT_EQ(p.status, 0) << tail(p.out) << p.err;
}

}  // namespace
