// The window's sound as a module is entered, on SDL's dummy audio device with
// the real files: the module's catalogue tells the mixer its sounds, and the
// frames that follow take in its effects as the mixer's own thread decodes
// them, while its music starts streaming. Per module, in this thread's own time (so a busy
// machine does not count): the entry (the sounds told, the music started),
// the slowest frame's decoding (the frame budget is 33 ms), the frames until
// every effect is ready, and the decoded samples held. The last benchmark walks every module in turn, as a long
// play does, and reports the most decoded samples ever held and the
// process's peak memory.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <time.h>

#include <algorithm>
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

// The time this thread has run, in ms: on a busy machine the wall clock
// also counts the time other work had the core.
double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Entry {
    double entryMs = 0;        // telling the sounds and starting the music
    double slowestFrameMs = 0;  // the slowest frame decoding effects after it
    int frames = 0;
};

// Enters a module: tells the mixer its sounds, starts its first track, then
// runs frames until its effects are decoded.
Entry enter(platform::SdlMixer& mixer, const Names& n) {
    Entry e;
    double t0 = threadMs();
    mixer.stopAll();
    mixer.expect(n.effects, n.tracks);
    if (!n.tracks.empty()) mixer.play(n.tracks.front(), 0, platform::kEndlessLoops, 0.6, 0);
    e.entryMs = threadMs() - t0;
    while (mixer.bank().pending() > 0 && e.frames < 1000) {
        SDL_Delay(static_cast<Uint32>(kFrameMs));  // the rest of a frame, as the window waits for the next
        double t = threadMs();
        mixer.advance(kFrameMs);
        e.slowestFrameMs = std::max(e.slowestFrameMs, threadMs() - t);
        ++e.frames;
    }
    return e;
}

void BM_EnterModule(benchmark::State& state) {
    const auto& module = app::soundCatalogues()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(module.module);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Names n = namesOf(*module.table);
    double entry = 0, slowest = 0, frames = 0, decoded = 0;
    platform::SdlMixer warm;  // the decoders' first use is not the module's
    warm.play("ClickSound", 0, 1, 1, 0);
    for (auto _ : state) {
        platform::SdlMixer mixer;
        if (!mixer.audible()) {
            state.SkipWithError("no dummy audio device");
            return;
        }
        Entry e = enter(mixer, n);
        entry = std::max(entry, e.entryMs);
        slowest = std::max(slowest, e.slowestFrameMs);
        frames = e.frames;
        decoded = static_cast<double>(mixer.bank().decodedBytes()) / (1 << 20);
    }
    state.counters["entry_ms"] = entry;
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["frames_to_ready"] = frames;
    state.counters["decoded_MB"] = decoded;
}
BENCHMARK(BM_EnterModule)->DenseRange(0, 11)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_EveryModuleInTurn(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    double entry = 0, slowest = 0, mostDecoded = 0;
    for (auto _ : state) {
        platform::SdlMixer mixer;
        for (const auto& m : app::soundCatalogues()) {
            Entry e = enter(mixer, namesOf(*m.table));
            entry = std::max(entry, e.entryMs);
            slowest = std::max(slowest, e.slowestFrameMs);
            mostDecoded = std::max(mostDecoded, static_cast<double>(mixer.bank().decodedBytes()) / (1 << 20));
        }
    }
    state.counters["entry_ms"] = entry;
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["most_decoded_MB"] = mostDecoded;
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_EveryModuleInTurn)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
