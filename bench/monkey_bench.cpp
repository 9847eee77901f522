// The monkey's long runs: 200,000 random events through the whole game from
// a fresh install, for three seeds. Any broken rule stops the benchmark with
// the report; otherwise it gives the events and frames per second and the
// peak memory of the process.
//
//   ./monkey_bench --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "app/monkey/monkey.hpp"
#include "app/start_game.hpp"

namespace {

constexpr long kEvents = 200'000;

double peakResidentMegabytes() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_MonkeyLongRun(benchmark::State& state) {
    const auto seed = static_cast<std::uint64_t>(state.range(0));
    app::monkey::MonkeyReport report;
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::filesystem::temp_directory_path() /
                   ("featherly-monkey-bench-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        app::monkey::MonkeyOptions o;
        o.events = kEvents;
        o.seed = seed;
        o.dataDir = dir;
        state.ResumeTiming();

        report = app::monkey::runMonkey(o, app::startHeadlessGame);

        state.PauseTiming();
        std::filesystem::remove_all(dir);
        state.ResumeTiming();
        if (!report.ok()) {
            std::cerr << app::monkey::describeReport(report);
            state.SkipWithError("the monkey found a fault (report on standard error)");
            return;
        }
    }
    std::cerr << app::monkey::describeReport(report);
    const double iterations = static_cast<double>(state.iterations());
    state.counters["events"] = benchmark::Counter(static_cast<double>(report.eventsRun) * iterations,
                                                  benchmark::Counter::kIsRate);
    state.counters["ticks"] = benchmark::Counter(static_cast<double>(report.ticks) * iterations,
                                                 benchmark::Counter::kIsRate);
    state.counters["restarts"] = static_cast<double>(report.restarts);
    state.counters["modules"] = static_cast<double>(report.modules.size());
    state.counters["peak_MB"] = peakResidentMegabytes();
}

BENCHMARK(BM_MonkeyLongRun)->Arg(1)->Arg(2)->Arg(3)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
