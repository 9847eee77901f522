// What the driver's reachability probe costs. `tap NAME`, `show` and `tree`
// (their pointer=) and `until ... pointer=` ask of an instance whether a tap
// can reach it: a hit test at its centre, then over a widening grid of its
// area (up to some 1,200 tests for one that nothing reaches). Here every
// instance on the stage is probed, on the level map and in level 1's play:
//   - HeldStill: the driver's way, one still picture of the stage shared by
//     every probe until the game moves (app::ReachProbe);
//   - OneOff: PointerInput::reachablePoint, a fresh picture each probe, as
//     the game's own tests ask it.
// "ns_per_probe" is the wall time of one probe, "instances" how many were
// probed each round, "reachable" how many of them a tap reaches.
//
//   ./probe_bench

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/driver/command_runner.hpp"
#include "app/driver/reach_probe.hpp"
#include "app/driver/script_parser.hpp"
#include "app/start_game.hpp"
#include "platform/pointer_input.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kTests = fs::path(FEATHERLY_SOURCE_ASSETS).parent_path() / "tests";

// The level map right after its starter bonus, and level 1 a second after
// its Start.
constexpr const char* kToMap =
    "until 300 show mc2/bar => frame=50\n"
    "tap start2\n"
    "until 5 state => host=menu1 module=Welcome\n"
    "tap btnPlay\n"
    "until 5 state => module=Selection game=bonus\n"
    "until 10 show @StarterBonus => label=ani1\n"
    "tap @StarterBonus/pannelMC/btnCollect\n"
    "until 20 state => game=selection\n";
constexpr const char* kToLevel1 =
    "tap level1\n"
    "until 5 state => module=Level1\n"
    "until 60 show btnStart => visible=1 pointer=1\n"
    "tap btnStart\n"
    "tick 30\n";

struct PlacedGame {
    fs::path dir = fs::temp_directory_path() / ("featherly-probe-bench-" + std::to_string(::getpid()));
    std::unique_ptr<app::Session> session;
    std::unique_ptr<app::CommandRunner> runner;
    std::string error;

    explicit PlacedGame(const std::string& script) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        app::SessionSetup setup;
        setup.dataDir = dir;
        session = std::make_unique<app::Session>(std::move(setup));
        app::startHeadlessGame(*session);
        runner = std::make_unique<app::CommandRunner>(*session);
        app::ParsedScript parsed = app::parseScript(script);
        if (!parsed.ok()) {
            error = app::errorLine(parsed.error->line, parsed.error->what);
            return;
        }
        for (const app::Command& c : parsed.commands) {
            app::Answer a = runner->run(c);
            if (a.kind == app::Answer::Kind::Error) {
                error = app::errorLine(c.line, a.text);
                return;
            }
        }
    }
    ~PlacedGame() {
        runner.reset();
        session.reset();
        fs::remove_all(dir);
    }
};

void everyInstance(platform::Node& n, std::vector<platform::Node*>& out) {
    for (std::size_t i = 0; i < n.numChildren(); ++i) {
        out.push_back(n.childAt(i));
        everyInstance(*n.childAt(i), out);
    }
}

enum class Way { HeldStill, OneOff };

void probeAll(benchmark::State& state, const std::string& script, Way way) {
    PlacedGame game(script);
    if (!game.error.empty()) {
        state.SkipWithError(game.error.c_str());
        return;
    }
    platform::Runtime& rt = game.session->runtime();
    std::vector<platform::Node*> nodes;
    everyInstance(rt.stage(), nodes);
    long reachable = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        reachable = 0;
        if (way == Way::HeldStill) {
            app::ReachProbe probe(rt);  // a new tick's picture each round
            for (platform::Node* n : nodes) reachable += probe.stage().reachablePoint(*n).has_value();
        } else {
            for (platform::Node* n : nodes) reachable += rt.pointer().reachablePoint(*n).has_value();
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
    const double probes = static_cast<double>(nodes.size()) * static_cast<double>(state.iterations());
    state.counters["ns_per_probe"] = probes > 0 ? seconds * 1e9 / probes : 0;
    state.counters["instances"] = static_cast<double>(nodes.size());
    state.counters["reachable"] = static_cast<double>(reachable);
}

void BM_ProbeHeldStill_Map(benchmark::State& s) { probeAll(s, kToMap, Way::HeldStill); }
void BM_ProbeOneOff_Map(benchmark::State& s) { probeAll(s, kToMap, Way::OneOff); }
void BM_ProbeHeldStill_Level1(benchmark::State& s) { probeAll(s, std::string(kToMap) + kToLevel1, Way::HeldStill); }
void BM_ProbeOneOff_Level1(benchmark::State& s) { probeAll(s, std::string(kToMap) + kToLevel1, Way::OneOff); }
BENCHMARK(BM_ProbeHeldStill_Map)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProbeOneOff_Map)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProbeHeldStill_Level1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProbeOneOff_Level1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
