// Every folder under tests/golden is one rule of the runtime, shown as the
// headless driver shows it: `script.txt` runs, and what the driver prints
// must equal `expected.txt` line for line. With an `art.json` the script
// drives that small scene (see trace_scene.hpp); without one it drives the
// whole game from a fresh install. Add a rule by adding a folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "golden/trace_scene.hpp"
#include "support/script_play.hpp"

namespace {

namespace fs = std::filesystem;

fs::path goldenDir() { return fs::path(FEATHERLY_TEST_DIR) / "golden"; }

std::vector<std::string> rules() {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(goldenDir()))
        if (e.is_directory() && fs::exists(e.path() / "script.txt")) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

app::GameStarter sceneStarter(const std::string& art) {
    return [art](app::Session& s) {
        auto scene = std::make_shared<golden::TraceScene>(s.runtime());
        auto problems = scene->load(art);
        if (!problems.empty()) {
            std::string all;
            for (auto& p : problems) all += p + "\n";
            throw std::runtime_error(all);
        }
        s.keepGame(std::move(scene));
    };
}

class GoldenTrace : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenTrace, TheDriverPrintsWhatTheRuleSays) {
    const fs::path dir = goldenDir() / GetParam();
    const bool hasArt = fs::exists(dir / "art.json");
    auto played = testplay::playScript(dir / "script.txt",
                                       hasArt ? sceneStarter(readText(dir / "art.json")) : testplay::gameStarter());
    // A new rule's folder without its expectation shows what to check and keep.
    ASSERT_TRUE(fs::exists(dir / "expected.txt"))
        << "no " << (dir / "expected.txt") << "; the driver printed:\n" << played.out << "(end)\n" << played.err;
    const std::string expected = readText(dir / "expected.txt");
    EXPECT_EQ(played.out, expected) << "the driver printed:\n" << played.out << "(end)\n" << played.err;
    if (expected.find("error: line") == std::string::npos) {
        EXPECT_EQ(played.status, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, GoldenTrace, ::testing::ValuesIn(rules()),
                         [](const ::testing::TestParamInfo<std::string>& i) {
                             std::string name = i.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
