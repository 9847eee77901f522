// Reading the data files a run reads: each art file of assets/modules and
// the link table, from disk through every check to the model. A cold start
// and the main road spend a large share of their time here.
//
//   ./file_read_bench --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "links/link_table_file.hpp"
#include "platform/art/art_loader.hpp"

namespace {

namespace fs = std::filesystem;

void BM_ReadLinkTable(benchmark::State& state) {
    const fs::path file = links::defaultLinkTableFile();
    for (auto _ : state) {
        links::LinkTableLoad load = links::loadLinkTable(file);
        if (!load.ok()) {
            state.SkipWithError((load.errors.empty() ? "the link table cannot be used" : load.errors.front()).c_str());
            return;
        }
        benchmark::DoNotOptimize(load);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(file)));
}
BENCHMARK(BM_ReadLinkTable)->Unit(benchmark::kMicrosecond);

// One benchmark an art file; classes of other modules count as known, as
// they are once the modules before it are read.
void registerArtFiles() {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(fs::path(FEATHERLY_SOURCE_ASSETS) / "modules", ec))
        if (e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string name = "BM_ReadArtFile/" + file.stem().string();
        benchmark::RegisterBenchmark(name.c_str(), [file](benchmark::State& state) {
            const platform::ArtKnownClass known = [](const std::string&) { return true; };
            for (auto _ : state) {
                platform::ArtLoadResult art = platform::loadArtFile(file, known);
                if (!art.ok()) {
                    state.SkipWithError((art.errors.empty() ? "unreadable" : art.errors.front()).c_str());
                    return;
                }
                benchmark::DoNotOptimize(art);
            }
            state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(file)));
        })->Unit(benchmark::kMicrosecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    registerArtFiles();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
