// Every frame of each level's play-through as the window makes it: the
// game's tick (its saves handed to the background writer, which flushes to
// the disk as the window's does) and the stage painted by SDL's software
// renderer at 800 by 480, offscreen, with one drawing cache for the whole
// run, as the window keeps one. Each play starts on a fresh install at the
// preloader, so its frames include the first frame of every scene (title
// menu, map, the level, its level-complete screen) and every popup's
// entrance. An input (a tap, a key) counts in the frame after it, where
// the window handles it (see kPlays for how each frame is timed). Reported
// per level: frames, the median, the 99th
// percentile and the longest frame in milliseconds. The goal: no frame over
// 33 ms, the 99th percentile under 8. The game's sounds play on SDL's mixer
// too (the dummy audio device unless SDL_AUDIODRIVER says otherwise), as in
// the window: each module's effects decoded beside the frames, its music
// streamed. BM_AllLevelsInOneWindow plays the nine levels in turn in one
// window (one drawing cache, one mixer) and reports the peak memory; run it
// alone (--benchmark_filter=AllLevels), as the peak is the whole process's.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/driver/command_runner.hpp"
#include "app/driver/script_parser.hpp"
#include "app/sound_tee.hpp"
#include "app/start_game.hpp"
#include "bench_files.hpp"
#include "platform/sdl/offscreen_render.hpp"
#include "platform/sdl/sdl_mixer.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path kScenarios = fs::path(FEATHERLY_SOURCE_ASSETS).parent_path() / "tests" / "scenarios";

using Clock = std::chrono::steady_clock;

// As the window waits for a drawing it has no picture of (run_window.cpp).
constexpr double kDrawingWaitMs = 3;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// The frame times of one play, or why it could not be played.
struct Play {
    std::vector<double> frames;
    std::string failed;
};

// The window's drawing and its sounds, kept from one play to the next when
// the plays are one window's.
bool chooseAudioDriver() {
    return setenv("SDL_AUDIODRIVER", "dummy", 0) == 0;  // unless one is named
}

struct Window {
    bool driverChosen = chooseAudioDriver();
    platform::OffscreenCanvas canvas;
    platform::SdlMixer sounds;
    Window() { canvas.rasteriseAside(kDrawingWaitMs); }
};

Play playInWindow(const std::string& text, Window& window) {
    Play out;
    app::ParsedScript script = app::parseScript(text);
    if (!script.ok()) {
        out.failed = app::errorLine(script.error->line, script.error->what);
        return out;
    }
    bench::ScratchFolder dir("frame-bench");
    platform::OffscreenCanvas& canvas = window.canvas;
    if (!canvas.ok()) {
        out.failed = canvas.error();
        return out;
    }
    app::SessionSetup setup;
    setup.dataDir = dir.path;
    app::Session session(std::move(setup));
    app::SoundTee sounds(window.sounds);
    sounds.answerFrom(&session.mixer());
    double inputs = 0;  // what the inputs since the last frame cost
    auto started = Clock::now();
    app::startHeadlessGameWithMixer(session, sounds);
    platform::Runtime& rt = session.runtime();
    auto passed = rt.onTimePassed;
    rt.onTimePassed = [passed, &window](double ms) {
        if (passed) passed(ms);
        window.sounds.advance(ms);
    };
    canvas.render(rt);  // the window's first picture, before the first tick
    out.frames.push_back(msSince(started));
    app::CommandRunner runner(session);
    runner.setTicker([&] {
        auto t = Clock::now();
        rt.tick();
        canvas.render(rt);
        out.frames.push_back(inputs + msSince(t));
        inputs = 0;
    });
    for (const app::Command& c : script.commands) {
        const bool frames = c.verb == app::Verb::Tick || c.check == app::Check::Until;
        auto t = Clock::now();
        app::Answer a = runner.run(c);
        if (!frames) inputs += msSince(t);
        if (a.kind == app::Answer::Kind::Error) {
            out.failed = app::errorLine(c.line, a.text);
            return out;
        }
        if (a.kind == app::Answer::Kind::Exited) break;
    }
    window.sounds.stopAll();
    return out;
}

double percentile(std::vector<double> sorted, double share) {
    if (sorted.empty()) return 0;
    std::size_t at = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(at, sorted.size() - 1)];
}

// A busy machine only ever makes a frame slower, and a play makes the same
// frames each time (the same seed, a fresh install): each frame's time is the
// fastest of a few plays, which keeps what the frame costs (a rasterising,
// a save) and drops where the machine was busy with something else.
constexpr int kPlays = 5;

void BM_WindowFrames(benchmark::State& state, const std::string& text) {
    std::vector<double> all;
    for (auto _ : state) {
        std::vector<double> fastest;
        for (int play = 0; play < kPlays; ++play) {
            Window window;
            Play p = playInWindow(text, window);
            if (!p.failed.empty()) {
                state.SkipWithError(p.failed.c_str());
                return;
            }
            if (fastest.empty()) fastest = p.frames;
            fastest.resize(std::min(fastest.size(), p.frames.size()));
            for (std::size_t i = 0; i < fastest.size(); ++i) fastest[i] = std::min(fastest[i], p.frames[i]);
        }
        all.insert(all.end(), fastest.begin(), fastest.end());
    }
    std::sort(all.begin(), all.end());
    state.counters["frames"] = static_cast<double>(all.size()) / static_cast<double>(state.iterations());
    state.counters["median_ms"] = percentile(all, 0.5);
    state.counters["p99_ms"] = percentile(all, 0.99);
    state.counters["longest_ms"] = all.empty() ? 0 : all.back();
    state.counters["over_33ms"] =
        static_cast<double>(std::count_if(all.begin(), all.end(), [](double ms) { return ms > 33; }));
}

void BM_AllLevelsInOneWindow(benchmark::State& state, const std::vector<std::string>& texts) {
    for (auto _ : state) {
        Window window;
        for (const std::string& text : texts) {
            Play p = playInWindow(text, window);
            if (!p.failed.empty()) {
                state.SkipWithError(p.failed.c_str());
                return;
            }
        }
    }
    state.counters["peak_MB"] = bench::peakMegabytes();
}

void registerLevels() {
    std::vector<std::string> all;
    for (int level = 1; level <= 9; ++level)
        if (auto text = bench::readText(kScenarios / ("level" + std::to_string(level) + ".txt"))) all.push_back(*text);
    for (int level = 1; level <= 9; ++level) {
        auto text = bench::readText(kScenarios / ("level" + std::to_string(level) + ".txt"));
        if (!text) continue;
        benchmark::RegisterBenchmark(("BM_WindowFrames/level" + std::to_string(level)).c_str(), BM_WindowFrames,
                                     *text)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    // Last, and best alone (--benchmark_filter=AllLevels): the peak is the process's.
    benchmark::RegisterBenchmark("BM_AllLevelsInOneWindow", BM_AllLevelsInOneWindow, all)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
}

}  // namespace

int main(int argc, char** argv) {
    registerLevels();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
