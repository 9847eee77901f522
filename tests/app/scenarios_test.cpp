// Every play-through script under tests/scenarios runs through the built
// game binary on a fresh install and must reach its end.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> scenarios() {
    std::vector<std::string> out;
    // Directory order is unspecified, so the names are sorted below to keep the test order the
    // same on every machine.
    for (const auto& e : fs::directory_iterator(fs::path(FEATHERLY_TEST_DIR) / "scenarios"))
        if (e.path().extension() == ".txt") out.push_back(e.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

class Scenario : public ::testing::TestWithParam<std::string> {};

TEST_P(Scenario, PlaysToItsEndOnAFreshInstall) {
    // The process id keeps test runs going on at the same time out of each other's data folder.
    fs::path dir = fs::temp_directory_path() / ("featherly-scenario-" + GetParam() + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path script = fs::path(FEATHERLY_TEST_DIR) / "scenarios" / (GetParam() + ".txt");
    // The quotes keep paths with spaces whole, and 2>&1 brings error output into the same pipe.
    std::string cmd = std::string("'") + FEATHERLY_BINARY + "' --headless --data-dir '" + dir.string() +
                      "' --script '" + script.string() + "' 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string said;
    char buf[4096];
    // Reading to the end before pclose keeps the game from stalling on a full pipe.
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) said.append(buf, n);
    int raw = ::pclose(p);
    fs::remove_all(dir);
    // A game ended by a signal has no exit status and counts as -1. Only the last 3000 characters
    // are shown.
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 0) << said.substr(said.size() > 3000 ? said.size() - 3000 : 0);
    EXPECT_EQ(said.find("error:"), std::string::npos) << said;
}

// The file stem becomes the test name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scenarios, Scenario, ::testing::ValuesIn(scenarios()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
