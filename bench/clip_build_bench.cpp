// Cost of building one clip class with N timeline children, and of frames
// that change them: it should grow with N, not faster (each child finds its
// depth without scanning the others).
//
//   ./clip_build_bench --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "platform/runtime.hpp"

using namespace platform;

namespace {

// A class `name` holding `count` leaves, named n0, n1, ...; `place` sets
// up each child further (the frames it stands on).
ArtFile holderOfLeaves(const std::string& name, long count, int frames,
                       const std::function<void(ArtChild&, long)>& place = {}) {
    ArtFile f;
    f.module = "Bench";
    ArtClass leaf;
    leaf.name = "Leaf";
    ArtClass holder;
    holder.name = name;
    holder.totalFrames = frames;
    for (long i = 0; i < count; ++i) {
        ArtChild c;
        c.name = std::to_string(i).insert(0, 1, 'n');
        c.className = "Leaf";
        if (place) place(c, i);
        holder.children.push_back(c);
    }
    f.classes = {holder, leaf};
    return f;
}

void BM_BuildClassWithManyChildren(benchmark::State& state) {
    Runtime rt;
    rt.quietErrors = true;
    rt.classes().define(holderOfLeaves("Holder", state.range(0), 1));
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
    rt.classes().define(holderOfLeaves("Blink", state.range(0), 2, [](ArtChild& c, long i) {
        c.firstFrame = c.lastFrame = 1 + static_cast<int>(i % 2);
    }));
    rt.stage().addChild(rt.create("Blink"));
    for (auto _ : state)
        for (int t = 0; t < 5; ++t) rt.tick();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ChildrenComingAndGoing)->RangeMultiplier(4)->Range(250, 64000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
