// The window's sound as the game makes it: the game runs on a session whose
// sounds go to SDL's mixer with the real files besides the recording mixer
// (as in the window monkey), and each module is entered through the game's
// own module loader. Nothing here calls the mixer itself.
//
// BM_EnterModule/<module>: from the title menu, the module asked for, then
// frames at the game's pace (30 a second, on SDL's dummy audio device) until
// it is attached and every effect its catalogue named is decoded. Reported:
// the longest frame from the request on (the request, the loader's
// completion, the catalogue made and its music started are all in it), in
// this thread's own time (so a busy machine does not count) and in wall
// time; the frames until every effect is ready; the samples held decoded.
// BM_EveryModuleInTurn: every module entered in one game, as a long play
// does: the longest frame, the most decoded ever held, the peak memory.
// BM_Level1Mix: level 1's play-through at the game's own pace (38 s), then
// its level-complete screen to a minute in all, on SDL's disk audio driver,
// which writes the mix to a file, with every volume as the game gives it
// with both masters at 100 (the largest the catalogues use): the samples of
// the mix at full scale (clipped), the loudest sample, the seconds played.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/driver/command_runner.hpp"
#include "app/driver/script_parser.hpp"
#include "app/driver/session.hpp"
#include "app/sound_catalogues.hpp"
#include "app/sound_tee.hpp"
#include "app/start_game.hpp"
#include "bench_files.hpp"
#include "platform/sdl/sdl_mixer.hpp"
#include "shell/module_table.hpp"

namespace fs = std::filesystem;

namespace {

constexpr double kFrameMs = 1000.0 / 30;
constexpr double kMixSeconds = 60;
const fs::path kScenarios = fs::path(FEATHERLY_SOURCE_ASSETS).parent_path() / "tests" / "scenarios";

double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_nsec) / 1e6;
}

double wallMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// The game on a fresh install, its sounds on `window` too.
struct WindowGame {
    bench::ScratchFolder dir{"sound-bench"};
    std::unique_ptr<app::Session> session;
    app::SoundTee tee;

    // `heard`: what the window's sounds go through (the window's mixer, or
    // one that raises them).
    WindowGame(platform::SdlMixer& window, platform::SoundMixer& heard) : tee(heard) {
        app::SessionSetup setup;
        setup.dataDir = dir.path;
        setup.diskFlushes = false;
        session = std::make_unique<app::Session>(std::move(setup));
        tee.answerFrom(&session->mixer());
        app::startHeadlessGameWithMixer(*session, tee);
        platform::Runtime& rt = session->runtime();
        auto passed = rt.onTimePassed;
        rt.onTimePassed = [passed, &window](double ms) {
            if (passed) passed(ms);
            window.advance(ms);
        };
    }
    explicit WindowGame(platform::SdlMixer& window) : WindowGame(window, window) {}
    bool in(const std::string& mainClass) const {
        return session->hooks.state().find("module=" + mainClass + " ") != std::string::npos;
    }
};

struct Frames {
    double longestThreadMs = 0, longestWallMs = 0;
    int frames = 0;
    bool arrived = false;
};

// Asks for the module, then plays frames at the game's pace until it is
// attached and its effects are decoded (or 20 s have passed).
Frames enter(WindowGame& g, platform::SdlMixer& window, const std::string& mainClass) {
    Frames f;
    std::string requested;
    for (const auto& m : shell::moduleTable())
        if (m.mainClass == mainClass) requested = m.requested;
    double t = threadMs(), w = wallMs();
    g.session->hooks.load(requested);
    f.longestThreadMs = threadMs() - t;
    f.longestWallMs = wallMs() - w;
    for (; f.frames < 600; ++f.frames) {
        f.arrived = g.in(mainClass);
        if (f.arrived && window.bank().pending() == 0) break;
        std::this_thread::sleep_for(std::chrono::microseconds(static_cast<int>(kFrameMs * 1000)));
        t = threadMs();
        w = wallMs();
        g.session->runtime().tick();
        f.longestThreadMs = std::max(f.longestThreadMs, threadMs() - t);
        f.longestWallMs = std::max(f.longestWallMs, wallMs() - w);
    }
    return f;
}

bool toTitleMenu(WindowGame& g, platform::SdlMixer& window) { return enter(g, window, "Welcome").arrived; }

void BM_EnterModule(benchmark::State& state, std::string mainClass) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Frames worst;
    double decoded = 0;
    for (auto _ : state) {
        platform::SdlMixer window;
        if (!window.audible()) {
            state.SkipWithError("no dummy audio device");
            return;
        }
        WindowGame g(window);
        if (mainClass != "Welcome" && !toTitleMenu(g, window)) {
            state.SkipWithError("the title menu never came");
            return;
        }
        Frames f = enter(g, window, mainClass);
        if (!f.arrived) {
            state.SkipWithError(("the game never entered " + mainClass).c_str());
            return;
        }
        worst.longestThreadMs = std::max(worst.longestThreadMs, f.longestThreadMs);
        worst.longestWallMs = std::max(worst.longestWallMs, f.longestWallMs);
        worst.frames = std::max(worst.frames, f.frames);
        decoded = static_cast<double>(window.bank().decodedBytes()) / (1 << 20);
    }
    state.counters["longest_frame_ms"] = worst.longestThreadMs;
    state.counters["longest_wall_ms"] = worst.longestWallMs;
    state.counters["frames_to_ready"] = worst.frames;
    state.counters["decoded_MB"] = decoded;
}

void BM_EveryModuleInTurn(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Frames worst;
    double mostDecoded = 0;
    for (auto _ : state) {
        platform::SdlMixer window;
        WindowGame g(window);
        for (const auto& m : shell::moduleTable()) {
            Frames f = enter(g, window, std::string(m.mainClass));
            if (!f.arrived) {
                state.SkipWithError(("the game never entered " + std::string(m.mainClass)).c_str());
                return;
            }
            worst.longestThreadMs = std::max(worst.longestThreadMs, f.longestThreadMs);
            worst.longestWallMs = std::max(worst.longestWallMs, f.longestWallMs);
            mostDecoded = std::max(mostDecoded, static_cast<double>(window.bank().decodedBytes()) / (1 << 20));
        }
    }
    state.counters["longest_frame_ms"] = worst.longestThreadMs;
    state.counters["longest_wall_ms"] = worst.longestWallMs;
    state.counters["most_decoded_MB"] = mostDecoded;
    state.counters["peak_MB"] = bench::peakMegabytes();
}
BENCHMARK(BM_EveryModuleInTurn)->Iterations(1)->Unit(benchmark::kMillisecond);

// The window's mixer with every volume as the game gives it with both
// toggles' masters at 100 instead of the 60 a visit starts with.
struct AtFullMasters final : platform::SoundMixer {
    static constexpr double kRaise = 1 / 0.6;
    platform::SoundMixer& mixer;
    explicit AtFullMasters(platform::SoundMixer& m) : mixer(m) {}
    std::optional<platform::ChannelId> play(const std::string& asset, double startTimeMs, int loops, double volume,
                                            double pan) override {
        return mixer.play(asset, startTimeMs, loops, volume * kRaise, pan);
    }
    void stop(platform::ChannelId c) override { mixer.stop(c); }
    void setVolume(platform::ChannelId c, double volume, double pan) override {
        mixer.setVolume(c, volume * kRaise, pan);
    }
    double position(platform::ChannelId c) const override { return mixer.position(c); }
    bool isPlaying(platform::ChannelId c) const override { return mixer.isPlaying(c); }
    void stopAll() override { mixer.stopAll(); }
    void advance(double ms) override { mixer.advance(ms); }
    void expect(const std::vector<std::string>& effects, const std::vector<std::string>& tracks) override {
        mixer.expect(effects, tracks);
    }
    void expectForVisit(const std::vector<std::string>& effects, const std::vector<std::string>& tracks) override {
        mixer.expectForVisit(effects, tracks);
    }
};

struct MixCount {
    long samples = 0, clipped = 0;
    int loudest = 0;
};

MixCount countClipped(const fs::path& file) {
    MixCount c;
    std::ifstream in(file, std::ios::binary);
    std::vector<std::int16_t> block(1 << 16);
    while (in.read(reinterpret_cast<char*>(block.data()), static_cast<std::streamsize>(block.size() * 2)) ||
           in.gcount() > 0) {
        auto n = static_cast<std::size_t>(in.gcount()) / 2;
        for (std::size_t i = 0; i < n; ++i) {
            int s = std::abs(static_cast<int>(block[i]));
            c.loudest = std::max(c.loudest, s);
            c.clipped += s >= 32767;
        }
        c.samples += static_cast<long>(n);
    }
    return c;
}

void BM_Level1Mix(benchmark::State& state) {
    auto text = bench::readText(kScenarios / "level1.txt");
    if (!text) {
        state.SkipWithError("tests/scenarios/level1.txt is missing");
        return;
    }
    app::ParsedScript script = app::parseScript(*text);
    bench::ScratchFolder out("level1-mix");
    const fs::path mix = out.path / "mix.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", mix.c_str(), 1);
    MixCount c;
    double seconds = 0;
    for (auto _ : state) {
        {
            platform::SdlMixer window;
            if (!window.audible() || !window.limited()) {
                state.SkipWithError("no 16-bit disk audio device");
                return;
            }
            AtFullMasters louder(window);
            WindowGame g(window, louder);
            platform::Runtime& rt = g.session->runtime();
            app::CommandRunner runner(*g.session);
            // The game's pace, so the sounds overlap as they do for a player.
            double next = wallMs();
            auto frame = [&] {
                next += kFrameMs;
                std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long>((next - wallMs()) * 1000)));
                rt.tick();
            };
            runner.setTicker(frame);
            double started = wallMs();
            for (const app::Command& cmd : script.commands) {
                app::Answer a = runner.run(cmd);
                if (a.kind == app::Answer::Kind::Error) {
                    state.SkipWithError(app::errorLine(cmd.line, a.text).c_str());
                    return;
                }
            }
            // The level-complete screen's sounds on, to a minute of mix.
            while (wallMs() - started < kMixSeconds * 1000) frame();
            seconds = (wallMs() - started) / 1000;
        }  // the device closes, the file is whole
        c = countClipped(mix);
    }
    state.counters["seconds"] = seconds;
    state.counters["samples"] = static_cast<double>(c.samples);
    state.counters["clipped"] = static_cast<double>(c.clipped);
    state.counters["loudest_dBFS"] = c.loudest > 0 ? 20 * std::log10(c.loudest / 32767.0) : -200;
}
BENCHMARK(BM_Level1Mix)->Iterations(1)->Unit(benchmark::kMillisecond);

void registerEntries() {
    for (const auto& m : shell::moduleTable()) {
        const std::string mainClass(m.mainClass);
        benchmark::RegisterBenchmark(("BM_EnterModule/" + mainClass).c_str(), BM_EnterModule, mainClass)
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    registerEntries();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
