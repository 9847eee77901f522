// Level 5 driven through the headless driver over the whole game, with the
// level's activities bound beside its frame: the play-through script
// (tests/scenarios/level5.txt) and the entrance's rules that decide whether
// the story moves on. The state answer carries the level's board.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "activities/level5/level5_module.hpp"
#include "app/driver/headless_run.hpp"
#include "level/levels/level5.hpp"
#include "platform/runtime.hpp"
#include "shell/game.hpp"
#include "shell/game_modules.hpp"

namespace {

namespace fs = std::filesystem;

void startShop(app::Session& s) {
    shell::GameOptions options;
    shell::ModuleRegistry modules = shell::gameModules();
    modules.add("Level5", activities::level5::bindLevel5Module);
    options.modules = std::move(modules);
    auto game = std::make_shared<shell::Game>(s.runtime(), s.services(), s.mixer(), std::move(options));
    shell::Game* g = game.get();
    s.hooks.state = [g] {
        auto& b = g->runtime().classes().shared<level::Level5Board>();
        return g->stateLine() + " activity=" + std::to_string(b.currentLevel) +
               " sections=" + std::to_string(b.currentLevel1) + " changed=" + (b.levelChanged ? "1" : "0");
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

Played play(const std::string& commands) {
    static int runs = 0;
    fs::path dir = fs::path(::testing::TempDir()) /
                   ("featherly_shop_" + std::to_string(::getpid()) + "_" + std::to_string(++runs));
    fs::remove_all(dir);
    fs::create_directories(dir);
    app::DriverOptions options;
    options.headless = true;
    options.dataDir = dir.string();
    std::istringstream in(commands);
    std::ostringstream out, err;
    int status = app::runHeadless(options, in, out, err, startShop);
    fs::remove_all(dir);
    return {status, out.str() + err.str()};
}

// Until the module is registered in the game the script waits as
// level5.pending, out of the reach of the whole-binary scenario run.
std::string scenario() {
    const fs::path dir = fs::path(FEATHERLY_TEST_DIR) / "scenarios";
    std::ifstream f(fs::exists(dir / "level5.txt") ? dir / "level5.txt" : dir / "level5.pending");
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The play-through script up to (not including) the line that starts with `marker`.
std::string scenarioUpTo(const std::string& marker) {
    const std::string all = scenario();
    const auto at = all.find("\n" + marker);
    EXPECT_NE(at, std::string::npos) << "no line " << marker << " in the level-5 script";
    return all.substr(0, at + 1);
}

TEST(ShopScript, PlaysFromTheTitleMenuThroughTheShopEntrance) {
    Played p = play(scenario());
    EXPECT_EQ(p.status, 0) << p.out;
}

TEST(ShopEntrance, TheFirstStartBuildsTheHubInItsEntranceMode) {
    Played p = play(scenarioUpTo("# 1.") +
                    "expect state => activity=5 sections=0 changed=0\n"
                    "expect show @Step5_Marshlet/pomsy1 => label=blank\n"
                    "expect show @Step5_Marshlet/basketMc => label=blank\n"
                    "expect show ladyMc => label=typingAnim\n"
                    "expect show trollyMc => frame=3\n"
                    "expect show trollyMc2 => visible=0\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

TEST(ShopEntrance, TapsBeforeTheMothersBubbleIsLiveDoNothing) {
    Played p = play(scenarioUpTo("# 1.") +
                    "until 20 show glassDoor => frame=8\n"
                    // The bubble is still opening: the place takes no press yet.
                    "tapin hitPomsyPlace\n"
                    "expect show hand1 => label=blank\n"
                    "until 10 show bubbleM => label=canAct\n"
                    "tapin hitPomsyPlace\n"
                    "expect show hand1 => label=pomsy1Lbl\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

TEST(ShopEntrance, PomsyDroppedAnywhereButHerPlaceStaysOnTheFinger) {
    Played p = play(scenarioUpTo("tapin hitPomsy1Place\n") +
                    "tapin hitMom\n"
                    "expect show hand1 => label=pomsy1Lbl\n"
                    "expect show @Step5_Marshlet/pomsy1 => label=blank\n"
                    "tapin hitPomsy1Place\n"
                    "expect show @Step5_Marshlet/pomsy1 => label=looking\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

TEST(ShopEntrance, TheTalkWishWaitsForPomsysOkThoughItWasSetAtThePhoneTap) {
    Played p = play(scenarioUpTo("# 3.") +
                    // Asked, but no bubble while the mother talks.
                    "expect show bubbleM => frame=1\n"
                    "tap @Step5_Marshlet/mom\n"
                    "expect show hand1 => label=blank\n"
                    "until 70 show @Step5_Marshlet/pomsy1 => label=okMomNew\n"
                    "expect show bubbleM => frame=1\n"
                    "until 40 show @Step5_Marshlet/pomsy1 => label=normal\n"
                    "until 10 show bubbleM => label=canAct\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

TEST(ShopEntrance, TheMotherLeftWaitingAtTheDoorGrowsTense) {
    Played p = play(scenarioUpTo("# 1.") +
                    "until 20 show glassDoor => frame=8\n"
                    "expect show glassDoor/pomsyWithMom => label=normal\n"
                    "until 60 show glassDoor/pomsyWithMom => label=tense\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

}  // namespace

namespace {

TEST(ShopEntrance, PomsyCallsHerMotherOnceThenOnlyLoopsInHerSadness) {
    Played p = play(scenarioUpTo("tap @Step5_Marshlet/mom1\n") +
                    "expect show @Step5_Marshlet/pomsy1 => label=getsad\n"
                    // Many passes of the sad loop later she is still sad and the wish still open.
                    "tick 60\n"
                    "expect show @Step5_Marshlet/pomsy1 => label=getsad\n"
                    "expect show bubbleM/hint => label=callmom\n"
                    "tap @Step5_Marshlet/mom1\n"
                    "expect show hand1 => label=pomsy1Lbl\n");
    EXPECT_EQ(p.status, 0) << p.out;
}

}  // namespace
