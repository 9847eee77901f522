// Cost of building one clip class with N timeline children: it should grow
// with N, not faster (each child finds its depth without scanning the others).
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
        c.name = "n" + std::to_string(i);
        c.className = "Leaf";
        holder.children.push_back(c);
    }
    f.classes = {holder, leaf};
    rt.classes().define(f);
    for (auto _ : state) benchmark::DoNotOptimize(rt.create("Holder"));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BuildClassWithManyChildren)->RangeMultiplier(4)->Range(250, 16000)->Complexity();

}  // namespace

BENCHMARK_MAIN();
