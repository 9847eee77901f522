// Cost of building one clip class with N timeline children, and of frames
// that change them: it should grow with N, not faster (each child finds its
// depth without scanning the others).
//
//   ./clip_build_bench --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>

#include "platform/runtime.hpp"

using namespace platform;

namespace {

void BM_BuildClassWithManyChildren(benchmark::State& state) {
    Runtime rt;
    rt.quietErrors = true;
    ArtFile f;
    f.module = "Bench";
    ArtClass leaf;
    leaf.name = "Leaf";
    ArtClass holder;
    holder.name = "Holder";
    for (long i = 0; i < state.range(0); ++i) {
        ArtChild c;
        c.name = std::to_string(i).insert(0, 1, 'n');
        c.className = "Leaf";
        holder.children.push_back(c);
    }
    f.classes = {holder, leaf};
    rt.classes().define(f);
    for (auto _ : state) benchmark::DoNotOptimize(rt.create("Holder"));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BuildClassWithManyChildren)->RangeMultiplier(4)->Range(250, 16000)->Complexity();

// A class whose children come and go every other frame, half on its first
// frame and half on its second, played for 5 ticks: each frame change should
// cost what its changing children cost, not their square.
void BM_ChildrenComingAndGoing(benchmark::State& state) {
    Runtime rt;
    rt.quietErrors = true;
    ArtFile f;
    f.module = "Bench";
    ArtClass leaf;
    leaf.name = "Leaf";
    ArtClass blink;
    blink.name = "Blink";
    blink.totalFrames = 2;
    for (long i = 0; i < state.range(0); ++i) {
        ArtChild c;
        c.name = std::to_string(i).insert(0, 1, 'n');
        c.className = "Leaf";
        c.firstFrame = c.lastFrame = 1 + static_cast<int>(i % 2);
        blink.children.push_back(c);
    }
    f.classes = {blink, leaf};
    rt.classes().define(f);
    rt.stage().addChild(rt.create("Blink"));
    for (auto _ : state)
        for (int t = 0; t < 5; ++t) rt.tick();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ChildrenComingAndGoing)->RangeMultiplier(4)->Range(250, 64000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
