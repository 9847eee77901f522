#pragma once
// One run of the whole game for a suite's tests: headless services over a
// fresh data folder of the test's own, and a runtime and the Game on them.
// launch() starts a runtime and Game (again, for a second launch on the same
// device: same services, same folder); the folder goes with the run.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/headless/headless_services.hpp"
#include "platform/runtime.hpp"
#include "shell/game.hpp"
#include "support/data_dir.hpp"
#include "support/run_helpers.hpp"

namespace testplay {

struct GameRun {
    std::filesystem::path dir;
    std::unique_ptr<platform::HeadlessServices> hs;
    std::unique_ptr<platform::Runtime> rt;
    std::unique_ptr<shell::Game> game;
    std::ostringstream errors;

    GameRun(const std::string& kind, std::uint64_t seed)
        : dir(freshDataDir(kind)), hs(platform::makeHeadlessServices(dir, seed)) {}
    GameRun(const GameRun&) = delete;
    virtual ~GameRun() {
        game.reset();
        rt.reset();
        hs.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // A new runtime and Game; `prepare` sees the runtime before the Game does.
    void launch(shell::GameOptions options, const std::function<void(platform::Runtime&)>& prepare = {}) {
        game.reset();
        rt = std::make_unique<platform::Runtime>();
        rt->quietErrors = true;
        if (prepare) prepare(*rt);
        options.errors = &errors;
        game = std::make_unique<shell::Game>(*rt, hs->services(), hs->sound, std::move(options));
    }
    // Art and code that disagree are reported, not thrown: a run that should
    // meet none fails the test here.
    void expectNoErrors() {
        if (!rt) return;
        for (const auto& e : rt->takeErrors()) ADD_FAILURE() << "runtime reported: " << e;
        EXPECT_EQ(errors.str(), "") << "the host reported a load failure";
    }

    shell::SWCClass& host() const { return game->host(); }
    std::string moduleName() const { return game->moduleName(); }

    // What follows every input: the runtime's safe point, unless the run
    // waits for more.
    virtual void settle() { rt->safePoint(); }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) game->tick();
    }
    Inputs inputs() { return {*rt, [this] { settle(); }}; }
    void back() {
        game->back();
        settle();
    }
    void background() { inputs().notice(*hs, platform::LifecycleNotice::Background); }
    void foreground() { inputs().notice(*hs, platform::LifecycleNotice::Foreground); }
    // Runs code as one of the game's handlers (a clip's or a step's own call).
    template <class Fn>
    void act(Fn fn) {
        rt->runHandler(fn);
        settle();
    }

    std::vector<std::string> sounds() { return hs->sound.takeEvents(); }
};

}  // namespace testplay
