// Cost of painting one frame of the placeholder picture: a busy screen of
// 60 named boxes (a third turned, some half see-through, a few glowing, two
// text fields), drawn offscreen by the software renderer at 800 by 480.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <filesystem>
#include <unistd.h>

#include "platform/headless/headless_services.hpp"
#include "platform/runtime.hpp"
#include "platform/sdl/offscreen_render.hpp"
#include "shell/game.hpp"

using namespace platform;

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
        shell::Game game(rt, services->services(), services->sound);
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

}  // namespace

BENCHMARK_MAIN();
