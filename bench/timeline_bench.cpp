// Cost of one frame tick on a busy stage: 500 playing clips, each with
// frame scripts, label spans that build and drop children, and a counter.

#include <benchmark/benchmark.h>

#include "platform/runtime.hpp"

using namespace platform;

namespace {

struct Figure : Clip {
    int passes = 0;
};

ArtClass makeClass(std::string name, int frames) {
    ArtClass c;
    c.name = std::move(name);
    c.totalFrames = frames;
    c.box = {0, 0, 20, 20, 0x336699};
    return c;
}

void BM_TickFiveHundredPlayingClips(benchmark::State& state) {
    Runtime rt;
    rt.quietErrors = true;
    ArtFile f;
    f.module = "Bench";
    ArtClass fig = makeClass("Figure", 24);
    fig.labels = {{"walk", 1}, {"wave", 13}};
    ArtChild pose;
    pose.name = "pose";
    pose.className = "Pose";
    pose.firstFrame = 1;
    pose.lastFrame = 12;
    fig.children.push_back(pose);
    pose.firstFrame = 13;
    pose.lastFrame = 24;
    fig.children.push_back(pose);
    f.classes = {fig, makeClass("Pose", 6)};
    rt.classes().define(f);
    rt.classes().bindClass<Figure>("Figure", {{"wave", {run([](Clip& c) { static_cast<Figure&>(c).passes++; })}}});
    rt.classes().bindScripts("Pose", {{6, {countedLoop<Figure>(1, &Figure::passes, 1000000, 2, {})}}});
    rt.runHandler([&] {
        for (int i = 0; i < 250; ++i) {
            auto c = rt.create("Figure");
            c->x = (i % 25) * 32;
            c->y = (i / 25) * 48;
            rt.stage().addChild(std::move(c));
        }
    });
    rt.safePoint();
    // 250 figures and their 250 poses: 500 playing clips.
    // The reported time per iteration is the time per tick.
    for (auto _ : state) rt.tick();
}
BENCHMARK(BM_TickFiveHundredPlayingClips);

}  // namespace

BENCHMARK_MAIN();
