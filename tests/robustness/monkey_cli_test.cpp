// `featherly --headless --monkey N --seed S` as a person runs it.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <regex>

#include "app/driver/driver_options.hpp"
#include "robustness/robustness_dir.hpp"

namespace {

// The status stays -1 when the command can't be started or doesn't exit normally, so it matches no
// exit code a test expects.
struct Outcome {
    int status = -1;
    std::string out;
};

// Runs the built program through the shell and collects stdout and stderr together. The binary's
// path is quoted here but args goes in as it is, so a caller quotes any path it passes.
Outcome featherly(const std::string& args) {
    std::string cmd = std::string("'") + FEATHERLY_BINARY + "' " + args + " 2>&1";
    Outcome r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    // Reads to the end of the output before pclose, since closing the pipe early could kill a
    // child that is still writing.
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
    int raw = ::pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

TEST(MonkeyCommandLine, RunsFromAFreshTemporaryFolderAndRemovesIt) {
    Outcome r = featherly("--headless --monkey 300 --seed 4");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("monkey: seed 4, 300 events"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("result: ok"), std::string::npos) << r.out;
    std::smatch m;
    // An ASSERT, because m[1] is read below and is only filled by a match. The folder's path must
    // hold no white space to match.
    ASSERT_TRUE(std::regex_search(r.out, m, std::regex("data folder: (\\S+) \\(removed\\)"))) << r.out;
    EXPECT_FALSE(std::filesystem::exists(m[1].str()));
}

TEST(MonkeyCommandLine, KeepsTheRecordInAGivenDataFolder) {
    robustness::FreshFolder dir("monkey-cli");
    Outcome r = featherly("--headless --monkey 50 --seed 2 --data-dir '" + dir.path.string() + "'");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(std::filesystem::exists(dir.path / "featherly11.rec"));
    EXPECT_EQ(r.out.find("(removed)"), std::string::npos) << r.out;
}

TEST(MonkeyCommandLine, WrongUseIsABadCommandLine) {
    struct Case {
        const char* args;
        const char* says;
    };
    // Three bad counts (zero, a word, a negative number), then two options that clash with the
    // monkey. Each must exit with 2 and say why.
    for (const Case& c : {Case{"--headless --monkey 0", "--monkey needs a number of events"},
                          Case{"--headless --monkey many", "--monkey needs a number of events"},
                          Case{"--headless --monkey -5", "--monkey needs a number of events"},
                          Case{"--monkey 10 --scene a.json A", "takes no --script or --scene"},
                          Case{"--headless --monkey 10 --script x.txt", "takes no --script"}}) {
        Outcome r = featherly(c.args);
        EXPECT_EQ(r.status, 2) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << "\n" << r.out;
    }
}

// Covers both spellings, "--monkey=2500" and "--seed 9"; without the option the count stays 0.
TEST(MonkeyCommandLine, TheEventCountParsesLikeEveryOption) {
    auto parsed = app::parseOptions({"--headless", "--monkey=2500", "--seed", "9"});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(parsed.options.monkeyEvents, 2500);
    EXPECT_EQ(parsed.options.seed, 9u);
    EXPECT_EQ(app::parseOptions({"--headless"}).options.monkeyEvents, 0);
}

}  // namespace
