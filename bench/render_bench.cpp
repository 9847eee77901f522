// Cost of painting one frame, offscreen by SDL's software renderer at 800 by
// 480 (no GPU), as the window paints it:
//   - a busy screen of 60 plain boxes (a third turned, some half see-through,
//     a few glowing, two text fields);
//   - the preloader, ticked and painted each frame;
//   - the game's real scenes with their drawings: the preloader, the title
//     menu, the map with its starter bonus, and for each level with a
//     play-through script its start, its busiest moment (the most things
//     drawn at any step of the script) and the level-complete screen.
// Each scene is reached by playing its script headless; the drawings are
// rasterised on the first paint and the timed paints reuse them, as a
// steady screen does in the window. The target is 2 ms a frame.

#include <benchmark/benchmark.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <filesystem>
#include <unistd.h>

#include "app/game_modules.hpp"
#include "platform/headless/headless_services.hpp"
#include "platform/runtime.hpp"
#include "platform/sdl/offscreen_render.hpp"
#include "app/driver/command_runner.hpp"
#include "bench_files.hpp"
#include "app/driver/script_parser.hpp"
#include "app/start_game.hpp"
#include "platform/draw_list.hpp"
#include "shell/game.hpp"

using namespace platform;

using bench::readText;
using bench::ScratchFolder;

namespace {

void fillStage(Runtime& rt) {
    for (int i = 0; i < 60; ++i) {
        auto n = std::make_unique<Node>();
        n->name = "prop" + std::to_string(i);
        n->x = 40 + (i % 10) * 76;
        n->y = 40 + (i / 10) * 76;
        n->box = {-30, -25, 60, 50, 0x204060u + static_cast<std::uint32_t>(i) * 0x030507u};
        n->rotation = i % 3 == 0 ? 15.0 * i : 0;
        n->alpha = i % 4 == 0 ? 0.5 : 1;
        n->mouseEnabled = i % 2 == 0;
        if (i % 10 == 0) n->filters.push_back(GlowFilter{0xFFEE00});
        rt.stage().addChild(std::move(n));
    }
    for (int i = 0; i < 2; ++i) {
        auto t = std::make_unique<TextField>();
        t->text = i ? "Coins: 120" : "Level 3";
        t->box = {0, 0, 160, 30, 0x000000};
        t->x = 20 + 600 * i;
        t->y = 440;
        rt.stage().addChild(std::move(t));
    }
}

void BM_PaintSixtyBoxesOffscreen(benchmark::State& state) {
    Runtime rt;
    fillStage(rt);
    OffscreenCanvas canvas;
    if (!canvas.ok()) {
        state.SkipWithError(canvas.error().c_str());
        return;
    }
    canvas.render(rt);  // the first frame renders the text; later ones reuse it
    for (auto _ : state) {
        canvas.render(rt);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintSixtyBoxesOffscreen)->Unit(benchmark::kMicrosecond);

// One frame of the real game as a player first sees it: the preloader with
// its start button armed, a tick and a paint per iteration.
void BM_PreloaderFrameOffscreen(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / ("featherly-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        auto services = makeHeadlessServices(dir.string(), 1);
        Runtime rt;
        rt.quietErrors = true;
        shell::GameOptions options;
        options.modules = app::gameModules();
        shell::Game game(rt, services->services(), services->sound, std::move(options));
        for (int i = 0; i < 130; ++i) rt.tick();
        OffscreenCanvas canvas;
        if (!canvas.ok()) {
            state.SkipWithError(canvas.error().c_str());
        } else {
            canvas.render(rt);
            for (auto _ : state) {
                rt.tick();
                canvas.render(rt);
                benchmark::ClobberMemory();
            }
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PreloaderFrameOffscreen)->Unit(benchmark::kMicrosecond);


namespace fs = std::filesystem;

const fs::path kScenarios = fs::path(FEATHERLY_SOURCE_ASSETS).parent_path() / "tests" / "scenarios";

constexpr const char* kMenus =
    "until 300 show mc2/bar => frame=50\n"
    "tap start2\n"
    "until 5 state => host=menu1 module=Welcome game=menu\n"
    "tick 30\n"
    "tap btnPlay\n"
    "until 5 state => host=play module=Selection game=bonus\n"
    "until 10 show @StarterBonus => label=ani1\n"
    "tick 10\n";

// The number of the first line of `text` that starts with `prefix`, 0 if none.
int lineStarting(const std::string& text, const std::string& prefix) {
    std::istringstream in(text);
    std::string l;
    for (int n = 1; std::getline(in, l); ++n)
        if (l.rfind(prefix, 0) == 0) return n;
    return 0;
}

// Plays `script` on a fresh game; `step` sees the stage after each command
// and says whether to stop there.
std::string play(const std::string& text, const std::function<bool(std::size_t, platform::Runtime&)>& step,
                 const std::function<void(platform::Runtime&)>& there) {
    app::ParsedScript script = app::parseScript(text);
    if (!script.ok()) return app::errorLine(script.error->line, script.error->what);
    ScratchFolder dir("render-bench");
    app::SessionSetup setup;
    setup.dataDir = dir.path;
    app::Session session(std::move(setup));
    app::startHeadlessGame(session);
    app::CommandRunner runner(session);
    for (std::size_t i = 0; i < script.commands.size(); ++i) {
        app::Answer a = runner.run(script.commands[i]);
        if (a.kind == app::Answer::Kind::Error) return app::errorLine(script.commands[i].line, a.text);
        if (step(i, session.runtime())) break;
    }
    there(session.runtime());
    return {};
}

void paintScene(benchmark::State& state, platform::Runtime& rt) {
    OffscreenCanvas canvas;
    if (!canvas.ok()) {
        state.SkipWithError(canvas.error().c_str());
        return;
    }
    canvas.render(rt);  // rasterises the drawings and the words once
    for (auto _ : state) {
        canvas.render(rt);
        benchmark::ClobberMemory();
    }
    state.counters["items"] = static_cast<double>(collectDrawList(rt.stage()).size());
}

enum class Where { AfterLine, Busiest, End };

void benchScene(benchmark::State& state, const std::optional<std::string>& text, Where where,
                const std::string& line) {
    if (!text) {
        state.SkipWithError("the play-through script is missing");
        return;
    }
    std::size_t stopAt = static_cast<std::size_t>(-1);
    if (where == Where::Busiest) {
        std::size_t most = 0;
        std::string failed = play(
            *text,
            [&](std::size_t i, platform::Runtime& rt) {
                std::size_t n = collectDrawList(rt.stage()).size();
                if (n > most) {
                    most = n;
                    stopAt = i;
                }
                return false;
            },
            [](platform::Runtime&) {});
        if (!failed.empty()) {
            state.SkipWithError(failed.c_str());
            return;
        }
    }
    app::ParsedScript script = app::parseScript(*text);
    int stopLine = where == Where::AfterLine ? lineStarting(*text, line) : 0;
    std::string failed = play(
        *text,
        [&](std::size_t i, platform::Runtime&) {
            if (where == Where::Busiest) return i == stopAt;
            if (where == Where::AfterLine) return script.commands[i].line == stopLine;
            return false;
        },
        [&](platform::Runtime& rt) { paintScene(state, rt); });
    if (!failed.empty()) state.SkipWithError(failed.c_str());
}

void registerScenes() {
    auto menus = std::optional<std::string>(kMenus);
    benchmark::RegisterBenchmark("BM_Scene/preloader", benchScene, menus, Where::AfterLine, "until 300")
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_Scene/title", benchScene, menus, Where::AfterLine, "tick 30")
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_Scene/map_bonus", benchScene, menus, Where::End, "")
        ->Unit(benchmark::kMicrosecond);
    for (int level = 1; level <= 9; ++level) {
        auto text = readText(kScenarios / ("level" + std::to_string(level) + ".txt"));
        if (!text) continue;
        std::string name = "BM_Scene/level" + std::to_string(level);
        benchmark::RegisterBenchmark((name + "_start").c_str(), benchScene, text, Where::AfterLine, "tap btnStart")
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((name + "_busiest").c_str(), benchScene, text, Where::Busiest, "")
            ->Unit(benchmark::kMicrosecond);
        if (level == 1)
            benchmark::RegisterBenchmark((name + "_complete").c_str(), benchScene, text, Where::End, "")
                ->Unit(benchmark::kMicrosecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    registerScenes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
