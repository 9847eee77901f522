// Level 9's morning scene driven through the headless driver over the whole
// game, with the level's module registered on a copy of the game's registry:
// the play-through script (tests/scenarios/level9.txt) and the rules that
// decide whether the morning moves on: the waits before the bubbles, the
// drops that must land, Pomsy's and Dad's impatience and the food of level 8.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "activities/level9/level9_module.hpp"
#include "app/driver/headless_run.hpp"
#include "level/levels/level9.hpp"
#include "platform/runtime.hpp"
#include "shell/game.hpp"
#include "shell/game_modules.hpp"
#include "shell/swc_class.hpp"

namespace {

namespace fs = std::filesystem;

// Set before a run: the food "chosen in level 8" for this run of the game.
std::string foodOfLevel8 = "food1";

void startMorning(app::Session& s) {
    shell::GameOptions options;
    shell::ModuleRegistry modules = shell::gameModules();
    modules.add("Level9", activities::level9::bindLevel9Module);
    options.modules = std::move(modules);
    auto game = std::make_shared<shell::Game>(s.runtime(), s.services(), s.mixer(), std::move(options));
    shell::Game* g = game.get();
    g->host().currentFoodColor2 = foodOfLevel8;
    s.hooks.state = [g] {
        auto& b = g->runtime().classes().shared<level::Level9Board>();
        return g->stateLine() + " food9=" + b.currentFColor9 + " flag=" + b.flagColor + " float=" + b.floatColor +
               " coins=" + std::to_string(g->host().gameData.TotalDiamonds);
    };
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
};

Played play(const std::string& commands, const std::string& food = "food1") {
    static int runs = 0;
    foodOfLevel8 = food;
    fs::path dir = fs::path(::testing::TempDir()) /
                   ("featherly_morning_" + std::to_string(::getpid()) + "_" + std::to_string(++runs));
    fs::remove_all(dir);
    fs::create_directories(dir);
    app::DriverOptions options;
    options.headless = true;
    options.dataDir = dir.string();
    std::istringstream in(commands);
    std::ostringstream out, err;
    int status = app::runHeadless(options, in, out, err, startMorning);
    fs::remove_all(dir);
    return {status, out.str() + err.str()};
}

// Until the game registers the module the script waits under a name that
// the binary's scenario run does not pick up.
std::string scenario() {
    const fs::path folder = fs::path(FEATHERLY_TEST_DIR) / "scenarios";
    const fs::path script = fs::exists(folder / "level9.txt") ? folder / "level9.txt" : folder / "level9.txt.pending";
    std::ifstream f(script);
    EXPECT_TRUE(f) << "no level 9 script in " << folder;
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The play-through script up to (not including) the line that starts with `marker`.
std::string scenarioUpTo(const std::string& marker) {
    const std::string all = scenario();
    const auto at = all.find("\n" + marker);
    EXPECT_NE(at, std::string::npos) << "no line " << marker << " in level9.txt";
    return all.substr(0, at + 1);
}

std::string lastAnswer(const std::string& out) {
    std::string s = out;
    while (!s.empty() && s.back() == '\n') s.pop_back();
    return s.substr(s.rfind('\n') + 1);
}

TEST(MorningScript, PlaysFromTheTitleMenuThroughTheMorningToTheBackyardHandOver) {
    Played p = play(scenario());
    EXPECT_EQ(p.status, 0) << p.out;
}

TEST(MorningScript, TheHandOverLeavesNothingOfTheSceneAndKeepsTheCoins) {
    Played p = play(scenarioUpTo("# 1.") + "state\n");
    ASSERT_EQ(p.status, 0) << p.out;
    const std::string before = lastAnswer(p.out);
    const std::string coins = before.substr(before.find("coins="));
    // Past the hand-over nothing of the morning plays any more.
    Played q = play(scenario() + "expect state => " + coins + " flag=flag1 float=float1\nsounds\ntick 60\nsounds\n");
    ASSERT_EQ(q.status, 0) << q.out;
    EXPECT_EQ(lastAnswer(q.out).find("play:"), std::string::npos) << lastAnswer(q.out);
}

TEST(MorningScript, LeavingTheLevelForgetsTheFlagAndTheFloat) {
    Played p = play(scenario() + "expect state => flag=flag1 float=float1\n"
                                 "back\n"
                                 "until 20 state => module=Selection flag= float=\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

// --- timing --------------------------------------------------------------------------

TEST(MorningTiming, PomsyWalksInTenFramesAfterStart) {
    Played p = play(scenarioUpTo("# 1.") +
                    "tick 9\nexpect show @Step13_Marshlet/pomsy2 => label=blank\n"
                    "tick 1\nexpect show @Step13_Marshlet/pomsy2 => label=comeInHall\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

TEST(MorningTiming, TheLightBubbleStartsFiveFramesAfterTheWalkInEnds) {
    Played p = play(scenarioUpTo("# 1.") +
                    "until 30 show @Step13_Marshlet/pomsy2 => label=normal\n"
                    "tick 4\nexpect show bubbleH => frame=1\n"
                    "tick 1\nexpect show bubbleH => frame=2\n"
                    "expect show bubbleH/hint => label=wantSwitchOn\n"
                    "expect show hand1 => label=blank\n"
                    "tick 1\nexpect show bubbleH => label=canAct\n"
                    "expect show hand1 => label=switchLbl\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

TEST(MorningTiming, TheFirstShoutLastsFiftyFramesAndItsLaughStops) {
    Played p = play(scenarioUpTo("until 80 show duck1 => label=shouting") +
                    "until 80 show duck1 => label=shouting\n"
                    "tick 48\nexpect show duck1 => label=shouting\n"
                    "sounds\n"
                    "tick 2\nexpect show duck1 => label=normal\n"
                    "expect show hand1 => label=pickAllDuck\n"
                    "expect show bubbleH => frame=1\n"
                    "sounds\n");
    ASSERT_EQ(p.status, 0) << p.out;
    EXPECT_NE(lastAnswer(p.out).find("stop:LaughSound_Level9"), std::string::npos) << lastAnswer(p.out);
}

TEST(MorningTiming, ThePauseHoldsTheShoutWhileTheClipsPlayOn) {
    Played p = play(scenarioUpTo("until 80 show duck1 => label=shouting") +
                    "until 80 show duck1 => label=shouting\n"
                    "tick 10\n"
                    "background\n"
                    "expect state => game=pause\n"
                    "tick 100\n"
                    "expect show duck1 => label=shouting\n"
                    "expect show quackAnim => playing=1\n"
                    "foreground\n"
                    "tap btnPlay\n"
                    "expect state => game=game\n"
                    "tick 38\nexpect show duck1 => label=shouting\n"
                    "until 3 show duck1 => label=normal\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

// --- waiting figures -----------------------------------------------------------------

TEST(MorningWaiting, PomsyLeftWaitingForTheLightWatchesTensesAndSobsThenCalmsAtTheSwitch) {
    Played p = play(scenarioUpTo("tapin hitSwitchPlace") +
                    "tick 50\nexpect show @Step13_Marshlet/pomsy2 => label=normal\n"
                    "until 2 show @Step13_Marshlet/pomsy2 => label=watch\n"
                    "tick 50\nexpect show @Step13_Marshlet/pomsy2 => label=tense\n"
                    "tick 50\nexpect show @Step13_Marshlet/pomsy2 => label=sobbing\n"
                    "tick 50\nexpect show @Step13_Marshlet/pomsy2 => label=tense\n"
                    "tick 50\nexpect show @Step13_Marshlet/pomsy2 => label=sobbing\n"
                    "sounds\n"
                    "tapin hitSwitchPlace\n"
                    "expect show @Step13_Marshlet/pomsy2 => label=normal\n"
                    "tick 1\nsounds\n");
    ASSERT_EQ(p.status, 0) << p.out;
    EXPECT_NE(lastAnswer(p.out).find("stop:sobbingSound_Level9"), std::string::npos) << lastAnswer(p.out);
}

TEST(MorningWaiting, DadLeftWaitingTurnsTenseOnceAndTheHouseCalmsHim) {
    Played p = play(scenarioUpTo("tapin hitHomeBox\nexpect show dragMc") +
                    "until 60 show dad => label=tense\n"
                    "tick 200\nexpect show dad => label=tense\n"
                    // He stays tense while the house is carried to him.
                    "tapin hitHomeBox\n"
                    "tick 60\nexpect show dad => label=tense\n"
                    "tapin dad\n"
                    "expect show dad => label=ExpNormalHome\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

// --- taps and drops --------------------------------------------------------------------

TEST(MorningTaps, PomsyCannotBePickedBeforeHerBubbleIsLive) {
    Played p = play(scenarioUpTo("tapin hitSwitchPlace") +
                    "tapin hitSwitchPlace\n"
                    "tap @Step13_Marshlet/pomsy2\n"
                    "expect show Dpomsy3 => x=-300\n"
                    "expect show hand1 => label=blank\n"
                    "until 10 show bubbleH => label=canAct\n"
                    "tap @Step13_Marshlet/pomsy2\n"
                    "expect show hand1 => label=onfloor\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

TEST(MorningTaps, AMissedDropLeavesEachProxyOnTheFingerWithoutAReaction) {
    struct Case {
        const char* name;
        const char* upTo;  // the script line of the drop
        const char* proxy;
    };
    const Case cases[] = {
        {"Pomsy", "tapin hitPomsyPlace", "Dpomsy3"},
        {"the ducklings", "tapin hitBackPlace", "DDuckALL"},
        {"the duck house", "tapin dad", "dragMc"},
    };
    for (const Case& c : cases) {
        Played p = play(scenarioUpTo(c.upTo) +
                        "sounds\n"
                        "tapat 400 60\n"
                        "tick 20\n"
                        "sounds\n"
                        "show " + std::string(c.proxy) + "\n");
        ASSERT_EQ(p.status, 0) << c.name << "\n" << p.out;
        const std::string proxy = lastAnswer(p.out);
        const std::string said = p.out.substr(p.out.rfind("\nsounds"));
        EXPECT_EQ(said.substr(0, said.find("\n", 1)).find("play:"), std::string::npos) << c.name << ": " << said;
        EXPECT_NE(proxy.find("x=400"), std::string::npos) << c.name << ": " << proxy;
        // The drop lands afterwards, so the story goes on.
        Played q = play(scenarioUpTo(c.upTo) + "tapat 400 60\n" + c.upTo + "\nexpect show " + c.proxy + " => x=-300\n");
        EXPECT_EQ(q.status, 0) << c.name << "\n" << q.out;
    }
}

TEST(MorningTaps, HomeAndTheSettingsWaitWhilePomsyIsCarried) {
    Played p = play(scenarioUpTo("tapin hitPomsyPlace") +
                    "tap BtnHome\n"
                    "tap BtnSetting\n"
                    "tick 5\n"
                    "expect state => module=Level9 game=game\n"
                    "expect show @Step13_Marshlet/BtnSetting => frame=1\n"
                    "tapin hitPomsyPlace\n"
                    "tap BtnSetting\n"
                    "expect show @Step13_Marshlet/BtnSetting => frame=2\n"
                    "tap BtnHome\n"
                    "until 30 state => module=Welcome\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

// --- earlier choices -----------------------------------------------------------------

TEST(MorningFood, ThePlateAndTheBoxShowTheFoodChosenInLevelEight) {
    for (const char* food : {"food1", "food4"}) {
        Played p = play(scenarioUpTo("# 1.") + "expect state => food9=" + food + "\n" +
                            "expect show foodBox => label=" + food + "\n" +
                            "expect show duckFoodPlate => label=" + food + "\n",
                        food);
        EXPECT_EQ(p.status, 0) << food << "\n" << p.out;
    }
}

}  // namespace
