// The window's sound as a module is entered, on SDL's dummy audio device with
// the real files: the module's catalogue tells the mixer its sounds, and the
// frames that follow decode its effects a few at a time while its music
// starts streaming. Per module: the slowest frame's decoding (the frame
// budget is 33 ms), the frames until every effect is ready, and the decoded
// samples held. The last benchmark walks every module in turn, as a long
// play does, and reports the most decoded samples ever held and the
// process's peak memory.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/sound_catalogues.hpp"
#include "platform/sdl/sdl_mixer.hpp"

namespace {

constexpr double kFrameMs = 1000.0 / 30;

struct Names {
    std::vector<std::string> effects, tracks;
};

Names namesOf(const audio::CatalogueTable& t) {
    Names n;
    for (const auto& e : t.effects) n.effects.emplace_back(e.asset);
    if (t.hasTracks)
        for (const auto& e : t.tracks) n.tracks.emplace_back(e.asset);
    return n;
}

double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
    }
    return 0;
}

// Enters a module: tells the mixer its sounds, starts its first track, then
// runs frames until its effects are decoded. Gives the slowest frame in ms.
double enter(platform::SdlMixer& mixer, const Names& n, int& frames) {
    using Clock = std::chrono::steady_clock;
    double slowest = 0;
    auto t0 = Clock::now();
    mixer.stopAll();
    mixer.expect(n.effects, n.tracks);
    if (!n.tracks.empty()) mixer.play(n.tracks.front(), 0, platform::kEndlessLoops, 0.6, 0);
    slowest = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    frames = 0;
    while (mixer.bank().pending() > 0 && frames < 1000) {
        auto t = Clock::now();
        mixer.advance(kFrameMs);
        slowest = std::max(slowest, std::chrono::duration<double, std::milli>(Clock::now() - t).count());
        ++frames;
    }
    return slowest;
}

void BM_EnterModule(benchmark::State& state) {
    const auto& module = app::soundCatalogues()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(module.module);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Names n = namesOf(*module.table);
    double slowest = 0, frames = 0, decoded = 0;
    for (auto _ : state) {
        platform::SdlMixer mixer;
        if (!mixer.audible()) {
            state.SkipWithError("no dummy audio device");
            return;
        }
        int f = 0;
        slowest = std::max(slowest, enter(mixer, n, f));
        frames = f;
        decoded = static_cast<double>(mixer.bank().decodedBytes()) / (1 << 20);
    }
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["frames_to_ready"] = frames;
    state.counters["decoded_MB"] = decoded;
}
BENCHMARK(BM_EnterModule)->DenseRange(0, 11)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_EveryModuleInTurn(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    double slowest = 0, mostDecoded = 0;
    for (auto _ : state) {
        platform::SdlMixer mixer;
        for (const auto& m : app::soundCatalogues()) {
            int f = 0;
            slowest = std::max(slowest, enter(mixer, namesOf(*m.table), f));
            mostDecoded = std::max(mostDecoded, static_cast<double>(mixer.bank().decodedBytes()) / (1 << 20));
        }
    }
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["most_decoded_MB"] = mostDecoded;
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_EveryModuleInTurn)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
