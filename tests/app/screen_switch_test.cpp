// Home and Next switch screens from inside the left screen's own handler,
// and that handler goes on after the switch. Whatever it or the rest of the
// event still asks of the left screen must come to nothing: no listener of
// it hears the rest of the press, and no loop of its catalogue starts.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/driver/name_resolver.hpp"
#include "app/game_modules.hpp"
#include "audio/sound_catalogue.hpp"
#include "level/level_controller.hpp"
#include "level/support/level_run.hpp"
#include "platform/headless/headless_services.hpp"
#include "platform/runtime.hpp"
#include "shell/game.hpp"

namespace {

namespace fs = std::filesystem;
using platform::EventType;

// Listens on a screen for everything a finger sends and notes each event
// that reaches it after the screen was unloaded.
struct LeftScreenProbe {
    std::vector<std::string> heardAfterLeaving;
    platform::NodeRef screen;

    void attach(platform::Node& s) {
        screen = s.ref();
        for (EventType t : {EventType::MouseDown, EventType::MouseUp, EventType::Click, EventType::MouseMove,
                            EventType::MouseOver, EventType::MouseOut})
            s.addEventListener(t, platform::ListenerKey::tagged(this, static_cast<int>(t)), [this](platform::Event& e) {
                if (e.currentTarget->removed() || !e.currentTarget->onStage())
                    heardAfterLeaving.push_back(e.targetName + " event " + std::to_string(static_cast<int>(e.type)));
            });
    }
};

// The whole game on a fresh data folder, for one level.
struct GameRun {
    fs::path dir;
    std::unique_ptr<platform::HeadlessServices> hs;
    std::unique_ptr<platform::Runtime> rt = std::make_unique<platform::Runtime>();
    std::unique_ptr<shell::Game> game;

    explicit GameRun(int level) {
        dir = fs::path(::testing::TempDir()) /
              ("featherly_switch_" + std::to_string(::getpid()) + "_" + std::to_string(level));
        fs::remove_all(dir);
        fs::create_directories(dir);
        hs = platform::makeHeadlessServices(dir, 11);
        rt->quietErrors = true;
        shell::GameOptions options;
        options.modules = app::gameModules();
        game = std::make_unique<shell::Game>(*rt, hs->services(), hs->sound, std::move(options));
    }
    ~GameRun() {
        game.reset();
        rt.reset();
        hs.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // The topmost node of that name that a tap can reach, as the driver's tap finds it.
    platform::Node* find(const std::string& name) {
        return app::resolveName(rt->stage(), rt->pointer(), name, app::Pick::ForTap).node;
    }
    // Ticks until a tap can reach one of the names; that node, or null.
    platform::Node* waitFor(std::initializer_list<const char*> names, int ticks) {
        for (int i = 0; i <= ticks; ++i) {
            for (const char* n : names)
                if (platform::Node* node = find(n)) return node;
            game->tick();
        }
        return nullptr;
    }
    void tap(platform::Node& n) {
        auto p = rt->pointer().reachablePoint(n);
        ASSERT_TRUE(p.has_value());
        rt->pointer().press(p->x, p->y);
        rt->safePoint();
        rt->pointer().release(p->x, p->y);
        rt->safePoint();
    }
};

class EveryLevel : public ::testing::TestWithParam<int> {};
class EveryPlayableLevel : public ::testing::TestWithParam<int> {};

TEST_P(EveryPlayableLevel, HomeLeavesNothingOfTheLevelRunning) {
    const int n = GetParam();
    GameRun run(n);
    run.game->load(leveltest::requestFor(n));
    run.game->betweenTicks();
    platform::Node* start = run.waitFor({"btnStart"}, 200);
    ASSERT_NE(start, nullptr) << "level " << n << " shows no Start";
    run.tap(*start);
    auto* level = dynamic_cast<level::LevelController*>(run.game->host().loadedModule());
    ASSERT_NE(level, nullptr);
    audio::SoundCatalogue* catalogue = level->board().soundController.get();
    ASSERT_NE(catalogue, nullptr);
    LeftScreenProbe probe;
    probe.attach(*level);

    // As a child finds Home: on the top bar, or in the settings drop-down,
    // once the activity takes taps.
    for (int i = 0; i < 600 && run.game->moduleName() != "none" && run.game->moduleName() != "Welcome"; ++i) {
        if (platform::Node* home = run.waitFor({"btnHome", "BtnHome"}, 0))
            run.tap(*home);
        else if (platform::Node* settings = run.waitFor({"BtnSetting"}, 0); settings && i % 20 == 0)
            run.tap(*settings);
        if (run.game->moduleName() == "none") break;
        run.game->tick();
    }
    EXPECT_EQ(run.game->moduleName(), "none") << "the level is unloaded inside the press";
    EXPECT_FALSE(probe.screen.alive()) << "and destroyed once the press was handled";
    EXPECT_EQ(probe.heardAfterLeaving, std::vector<std::string>{}) << "the press went on into the left level";
    run.hs->sound.takeEvents();
    // The left level's catalogue outlives it; its music cannot start again.
    run.rt->runHandler([&] { catalogue->playMusic(0); });
    for (const auto& e : run.hs->sound.takeEvents()) EXPECT_EQ(e.rfind("play:", 0), std::string::npos) << e;
    for (int i = 0; i < 300 && run.game->moduleName() != "Welcome"; ++i) run.game->tick();
    EXPECT_EQ(run.game->moduleName(), "Welcome");
    EXPECT_EQ(run.rt->scriptsOnRemovedClips(), 0);
}

TEST_P(EveryLevel, NextOnTheLevelCompleteScreenLeavesNothingOfTheLevelRunning) {
    leveltest::LevelRun run;
    run.startLevel(GetParam());
    run.completeLevel();
    run.ticks(100);  // the coins have landed: Next leaves at once
    LeftScreenProbe probe;
    probe.attach(*run.level());
    run.tap("btnNext");
    EXPECT_EQ(run.moduleName(), "Selection");
    EXPECT_EQ(probe.heardAfterLeaving, std::vector<std::string>{}) << "the tap went on into the left level";
    run.ticks(30);
    EXPECT_EQ(run.rt->scriptsOnRemovedClips(), 0);
}

std::string levelName(const ::testing::TestParamInfo<int>& i) { return "Level" + std::to_string(i.param); }

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::Range(1, 10), levelName);
// The levels whose first activity, with its Home, is in the game.
INSTANTIATE_TEST_SUITE_P(Levels, EveryPlayableLevel, ::testing::Range(1, 10), levelName);

}  // namespace
