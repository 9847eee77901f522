// Cost of painting one frame of the placeholder picture: a busy screen of
// 60 named boxes (a third turned, some half see-through, a few glowing, two
// text fields), drawn offscreen by the software renderer at 800 by 480.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/runtime.hpp"
#include "platform/sdl/offscreen_render.hpp"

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

}  // namespace

BENCHMARK_MAIN();
