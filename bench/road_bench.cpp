// The game played headless through its driver scripts, as fast as it goes:
//   - cold start: a fresh run of the game (its art files read anew) to the
//     title menu;
//   - the main road: the preloader, the title menu, the map with its starter
//     bonus, into level 1 and back (tests/fixtures/menu_road.txt);
//   - every level's play-through, one benchmark for each
//     tests/scenarios/*.txt found when the program starts, from its tap on
//     btnStart (the level's intro) to its end; a script without that tap is
//     timed whole.
// Each is timed as a replay of its script without the script's checks (see
// Replay). The cold start and the main road time the making of the game
// too. A machine shared with other work only ever slows a play down, so
// each run is the fastest of three plays, and "best_x_realtime" is the
// fastest play of all. "ticks_per_s" is frames per second of wall time, "x_realtime" how
// many times faster than the game's 30 frames per second that is;
// "peak_MB" the process's maximum resident set.
//
//   ./road_bench --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>
#include <fstream>
#include <sstream>

#include "app/driver/command_runner.hpp"
#include "bench_files.hpp"
#include "app/driver/script_parser.hpp"
#include "app/start_game.hpp"

using bench::readText;
using bench::ScratchFolder;

namespace {

namespace fs = std::filesystem;

const fs::path kTests = fs::path(FEATHERLY_SOURCE_ASSETS).parent_path() / "tests";

constexpr const char* kToTitleMenu =
    "until 300 show mc2/bar => frame=50\n"
    "tap start2\n"
    "until 5 state => host=menu1 module=Welcome\n";

bool isQuery(app::Verb v) {
    switch (v) {
        case app::Verb::Absent:
        case app::Verb::State:
        case app::Verb::Show:
        case app::Verb::Tree:
        case app::Verb::Sounds:
        case app::Verb::Record:
        case app::Verb::Links:
        case app::Verb::Notifications:
        case app::Verb::Dialogs:
        case app::Verb::Screenshot: return true;
        default: return false;
    }
}

// A play-through script checks the game as it goes: `until` looks at the
// stage after every frame, and a look that asks whether a tap would reach an
// instance costs far more than the frame. To time the game rather than the
// checks, the script is played once as written, and what it did is kept as
// a replay: each `until` becomes the frames it waited, looks are dropped,
// input stays. The game repeats exactly, so the replay plays the same game.
struct Replay {
    std::vector<app::Command> commands;
    std::size_t timedFrom = 0;  // the first command that is timed
    std::string endState;       // the state line the play ends in
    std::string error;          // the script failed as written
};

app::Session* freshGame(std::unique_ptr<app::Session>& session, const fs::path& dir) {
    app::SessionSetup setup;
    setup.dataDir = dir;
    session = std::make_unique<app::Session>(std::move(setup));
    app::startHeadlessGame(*session);
    return session.get();
}

constexpr int kPlaysPerRun = 3;

std::string stateOf(app::Session& s) { return s.hooks.state ? s.hooks.state() : std::string(); }

Replay recordReplay(const app::ParsedScript& script, const std::string& timedFromTapOn) {
    Replay r;
    ScratchFolder dir("road-bench");
    std::unique_ptr<app::Session> owner;
    app::Session& session = *freshGame(owner, dir.path);
    app::CommandRunner runner(session);
    for (const app::Command& c : script.commands) {
        if (r.timedFrom == 0 && !timedFromTapOn.empty() && c.verb == app::Verb::Tap && c.check == app::Check::None &&
            c.name == timedFromTapOn)
            r.timedFrom = r.commands.size();
        app::Answer a = runner.run(c);
        if (a.kind == app::Answer::Kind::Error) {
            r.error = app::errorLine(c.line, a.text);
            return r;
        }
        if (c.check == app::Check::Until) {
            app::Command wait;
            wait.line = c.line;
            wait.verb = app::Verb::Tick;
            wait.count = std::stol(a.text.substr(a.text.find(' ') + 1));
            if (wait.count > 0) r.commands.push_back(wait);
        } else if (!isQuery(c.verb)) {
            app::Command act = c;
            act.check = app::Check::None;
            r.commands.push_back(act);
        }
        if (a.kind == app::Answer::Kind::Exited || session.gameExited()) break;
    }
    r.endState = stateOf(session);
    return r;
}

// Plays the replay on a fresh game from a fresh install; adds the wall time
// and frames from its timed command on (from the making of the game when
// that is the first). "" when it ended where the script did.
std::string playReplay(const Replay& replay, double& seconds, long& ticks) {
    ScratchFolder dir("road-bench");
    using Clock = std::chrono::steady_clock;
    Clock::time_point started = Clock::now();
    std::unique_ptr<app::Session> owner;
    app::Session& session = *freshGame(owner, dir.path);
    app::CommandRunner runner(session);
    long ticksBefore = 0;
    for (std::size_t i = 0; i < replay.commands.size(); ++i) {
        if (i == replay.timedFrom && i > 0) {
            started = Clock::now();
            ticksBefore = session.runtime().ticks();
        }
        app::Answer a = runner.run(replay.commands[i]);
        if (a.kind == app::Answer::Kind::Error) return app::errorLine(replay.commands[i].line, a.text);
        if (a.kind == app::Answer::Kind::Exited || session.gameExited()) break;
    }
    seconds += std::chrono::duration<double>(Clock::now() - started).count();
    ticks += session.runtime().ticks() - ticksBefore;
    std::string end = stateOf(session);
    if (end != replay.endState) return "the replay ended in \"" + end + "\", the script in \"" + replay.endState + "\"";
    return {};
}

void benchScript(benchmark::State& state, const std::optional<std::string>& text, const char* missing,
                 const std::string& timedFromTapOn = "") {
    if (!text) {
        state.SkipWithError(missing);
        return;
    }
    app::ParsedScript script = app::parseScript(*text);
    if (!script.ok()) {
        state.SkipWithError(app::errorLine(script.error->line, script.error->what).c_str());
        return;
    }
    Replay replay = recordReplay(script, timedFromTapOn);
    if (!replay.error.empty()) {
        state.SkipWithError(replay.error.c_str());
        return;
    }
    long ticks = 0;
    double seconds = 0;
    double fastestPlay = 0;
    long fastestFrames = 0;
    for (auto _ : state) {
        double best = 0;
        long frames = 0;
        for (int play = 0; play < kPlaysPerRun; ++play) {
            double took = 0;
            frames = 0;
            std::string failed = playReplay(replay, took, frames);
            if (!failed.empty()) {
                state.SkipWithError(failed.c_str());
                return;
            }
            if (play == 0 || took < best) best = took;
            if (fastestFrames == 0 || took < fastestPlay) {
                fastestPlay = took;
                fastestFrames = frames;
            }
        }
        seconds += best;
        ticks += frames;
        state.SetIterationTime(best);
    }
    state.counters["frames_per_run"] = static_cast<double>(ticks) / static_cast<double>(state.iterations());
    state.counters["ticks_per_s"] = static_cast<double>(ticks) / seconds;
    state.counters["x_realtime"] = static_cast<double>(ticks) / 30.0 / seconds;
    state.counters["best_x_realtime"] = static_cast<double>(fastestFrames) / 30.0 / fastestPlay;
    state.counters["peak_MB"] = bench::peakMegabytes();
}

void BM_ColdStartToTitleMenu(benchmark::State& state) {
    benchScript(state, std::string(kToTitleMenu), "");
}
BENCHMARK(BM_ColdStartToTitleMenu)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_MainRoad(benchmark::State& state) {
    benchScript(state, readText(kTests / "fixtures" / "menu_road.txt"), "tests/fixtures/menu_road.txt is missing");
}
BENCHMARK(BM_MainRoad)->Unit(benchmark::kMillisecond)->UseManualTime();

// One benchmark a play-through, so a level added to tests/scenarios is
// timed without an edit here.
void registerPlayThroughs() {
    std::vector<fs::path> scripts;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(kTests / "scenarios", ec))
        if (e.path().extension() == ".txt") scripts.push_back(e.path());
    std::sort(scripts.begin(), scripts.end());
    for (const fs::path& script : scripts) {
        const std::string name = "BM_PlayThrough/" + script.stem().string();
        benchmark::RegisterBenchmark(name.c_str(), [script](benchmark::State& state) {
            const std::string missing = script.string() + " could not be read";
            benchScript(state, readText(script), missing.c_str(), "btnStart");
        })->Unit(benchmark::kMillisecond)->UseManualTime();
    }
}

}  // namespace

int main(int argc, char** argv) {
    registerPlayThroughs();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
