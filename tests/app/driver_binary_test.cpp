// The built featherly binary driven headless: a scene, a script, the answers
// on standard output and the exit status.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// A status of -1 means that the shell could not be started or did not exit normally, so it can't
// be taken for one of the binary's own codes.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Each test gets its own folder, which serves both as the data folder and as the place for
// scripts, pictures and error text. It is emptied before the test and removed after it.
struct Binary : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("featherly-binary-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Binary() {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~Binary() override { fs::remove_all(dir); }

    // `feeder`: a shell command whose output is piped into the binary.
    Outcome run(const std::string& args, const std::string& feeder = "") {
        // popen hands back one stream only, so the error text takes a detour through a file.
        fs::path errFile = dir / "stderr.txt";
        // The whole string goes through the shell and args is put in as it stands, so callers must
        // quote their paths. With a feeder, the binary is last in the pipe, so the shell's status
        // is the binary's.
        std::string cmd = (feeder.empty() ? "" : feeder + " | ") + "'" + FEATHERLY_BINARY + "' " + args + " 2>'" +
                          errFile.string() + "'";
        Outcome r;
        FILE* p = ::popen(cmd.c_str(), "r");
        if (!p) return r;
        char buf[4096];
        // Read to the end before pclose: a child with more to say than the pipe holds would
        // otherwise be stuck writing.
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
        int raw = ::pclose(p);
        // pclose gives a raw wait status; the exit code has to be taken out of it, and only if the
        // process exited by itself.
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        // Read after pclose, when the binary has ended and the file is complete.
        std::ifstream e(errFile);
        std::stringstream ss;
        ss << e.rdbuf();
        r.err = ss.str();
        return r;
    }
    // The arguments that most tests share; a test adds its script or a redirection at the end.
    std::string scene() const {
        return "--headless --data-dir '" + dir.string() +
               "' --scene " FEATHERLY_TEST_DIR "/fixtures/driver_pond.json Pond";
    }
    std::string pond(const std::string& script) const {
        return scene() + " --script " FEATHERLY_TEST_DIR "/fixtures/" + script;
    }
};

}  // namespace

TEST_F(Binary, PlaysAScriptOnAScene) {
    Outcome r = run(pond("driver_pond_play.txt"));
    EXPECT_EQ(r.status, 0) << r.err;
    // The whole output is compared, so the order of the fields and the way numbers are written
    // (400.5, but 20) are fixed here. show also answers for ghost, which has visible=0.
    EXPECT_EQ(r.out,
              "ok\n"
              "ok\n"
              "ok 2\n"
              "name=txtScore class=TextField frame=1 label=- playing=0 visible=1 x=20 y=400.5 w=100 h=20 alpha=1 pointer=0 "
              "text=3_ducks\n"
              "ok\n"
              "ok\n"
              "name=duck class=Duck frame=6 label=dive playing=1 visible=1 x=0 y=0 w=60 h=40 alpha=1 pointer=0\n"
              "name=ghost class=Duck frame=6 label=dive playing=1 visible=0 x=100 y=0 w=60 h=40 alpha=1 pointer=0\n"
              "ok\n"
              "ok\n");
}

TEST_F(Binary, ScriptErrorsNameTheLineAndExitOne) {
    // A malformed line is found before anything runs.
    Outcome bad = run(pond("driver_malformed.txt"));
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, "error: line 3: tap takes one NAME (found \"duck\" \"now\")\n");

    // A command that fails stops the script there.
    Outcome fails = run(pond("driver_fails.txt"));
    EXPECT_EQ(fails.status, 1);
    EXPECT_EQ(fails.out.rfind("ok\nerror: line 2: no tap can reach \"ghost\"", 0), 0u) << fails.out;
    // The search starts at 3, just past the first "ok" and its newline, so any later ok would be
    // found.
    EXPECT_EQ(fails.out.find("ok\n", 3), std::string::npos) << "line 3 never ran";
}

TEST_F(Binary, StandardInputRunsALineAtATimeAndTakesScreenshots) {
    fs::path png = dir / "pond.png";
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // binary opens it.
    std::ofstream(dir / "typed.txt") << "tick 1\nscreenshot " << png.string() << "\nfly\ntick 1\n";
    // Redirected and not named with --script, so the lines run as they are read and two answers
    // come before the error.
    Outcome r = run(scene() + " < '" + (dir / "typed.txt").string() + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out.rfind("ok\nok\nerror: line 3: unknown command \"fly\"", 0), 0u)
        << "lines before the bad one have run: " << r.out;
    std::ifstream in(png, std::ios::binary);
    char magic[4] = {};
    in.read(magic, 4);
    // The first four bytes of the PNG signature. The buffer starts as zeros, so a missing or empty
    // file can't match.
    EXPECT_EQ(std::string(magic, 4), "\x89PNG");
}

TEST_F(Binary, ScriptsThatAreNoScriptAreRefusedWithExitOne) {
    // says is a piece of the message expected on the error stream.
    struct Case {
        std::string script;
        const char* says;
    };
    const Case cases[] = {
        {"/no/such/script.txt", "does not exist"},
        {dir.string(), "is a folder"},
    };
    for (const auto& c : cases) {
        Outcome r = run(scene() + " --script '" + c.script + "'");
        EXPECT_EQ(r.status, 1) << c.script;
        // A script that can't be opened is reported on the error stream, unlike a bad line, which
        // is reported on the output.
        EXPECT_EQ(r.out, "") << c.script << ": nothing ran";
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.script << ": " << r.err;
    }
}

// A pipe or a named FIFO plays as standard input does: line by line, each
// line at most 4,096 bytes and the whole at most 16 MiB.
TEST_F(Binary, AScriptFromAPipeRunsALineAtATimeUnderTheSameCaps) {
    // The doubled backslashes leave the newlines to the shell's printf. One tick takes duck from
    // frame 1 to frame 2.
    Outcome piped = run(scene() + " --script /dev/stdin", "printf 'tick 1\\nexpect show duck => frame=2\\nfly\\n'");
    EXPECT_EQ(piped.status, 1) << piped.err;
    EXPECT_EQ(piped.out.rfind("ok\nok\nerror: line 3: unknown command \"fly\"", 0), 0u)
        << "lines before the bad one have run: " << piped.out;

    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    // The writer waits for the binary to open the FIFO, and the binary for it.
    const std::string fifoPath = (dir / "fifo").string();
    // The writer runs in the background because opening a FIFO blocks until the other end is
    // opened too. Only "cat /dev/null" feeds the binary's standard input, which is therefore
    // empty: the answers can come from the FIFO alone.
    Outcome fifo = run(scene() + " --script '" + fifoPath + "'",
                       "(printf 'tick 2\\nexpect show duck => frame=3\\n' > '" + fifoPath + "') & cat /dev/null");
    EXPECT_EQ(fifo.status, 0) << fifo.err;
    EXPECT_EQ(fifo.out, "ok\nok\n") << fifo.err;

    // /dev/zero has no newline and no end, so the limit must strike while the line is being read;
    // waiting for the whole line would never finish.
    Outcome zero = run(scene() + " --script /dev/zero");
    EXPECT_EQ(zero.status, 1);
    EXPECT_EQ(zero.out.rfind("error: line 1: the line is longer than the 4096 bytes", 0), 0u) << zero.out.substr(0, 200);

    // Comment lines past 16 MiB: refused at the line that crosses it.
    const std::string comment = "#" + std::string(4000, 'c') + "\n";
    const std::size_t crossing = (16u << 20) / comment.size() + 1;
    {
        std::ofstream big(dir / "big.txt");
        // Ten lines more than needed, so the refusal comes at the crossing line and not at the end
        // of the input.
        for (std::size_t n = 0; n < crossing + 10; ++n) big << comment;
    }
    Outcome huge = run(scene() + " --script /dev/stdin", "cat '" + (dir / "big.txt").string() + "'");
    EXPECT_EQ(huge.status, 1);
    // Comment lines get no answers, so the error is all there is.
    EXPECT_EQ(huge.out, "error: line " + std::to_string(crossing) + ": the script is longer than the 16 MiB a script may hold\n");
}

TEST_F(Binary, OverlongInputIsRefusedAndErrorsQuoteLittleAndNothingRaw) {
    // A runaway line in a script, and an endless one on standard input.
    std::ofstream(dir / "long.txt") << "tick 1\n" << std::string(10u << 20, 'x') << "\n";
    // A plain file is measured first, so the message can give the full length (10 << 20 is
    // 10485760), and "tick 1" has not run. An endless stream below can only be called longer than
    // 4096.
    Outcome script = run(scene() + " --script '" + (dir / "long.txt").string() + "'");
    EXPECT_EQ(script.status, 1);
    EXPECT_EQ(script.out.rfind("error: line 2: the line has 10485760 bytes, more than the 4096", 0), 0u)
        << script.out.substr(0, 200);
    EXPECT_LT(script.out.size(), 300u);

    Outcome endless = run(scene() + " < /dev/zero");
    EXPECT_EQ(endless.status, 1);
    EXPECT_EQ(endless.out.rfind("error: line 1: the line is longer than the 4096 bytes", 0), 0u)
        << endless.out.substr(0, 200);
    // The search is for the written-out text \x00, not for zero bytes. Each such byte takes four
    // characters, hence the wider limit on the next line.
    EXPECT_NE(endless.out.find("\"\\x00\\x00"), std::string::npos) << endless.out.substr(0, 200);
    EXPECT_LT(endless.out.size(), 600u);

    // Bytes a terminal would act on come out escaped, and a long word is cut.
    std::ofstream(dir / "raw.txt", std::ios::binary) << "tap \x1b[2J" << std::string(200, 'q') << " \xff\n";
    Outcome raw = run(scene() + " --script '" + (dir / "raw.txt").string() + "'");
    EXPECT_EQ(raw.status, 1);
    // The quote is cut at 80 bytes, counted before escaping: the escape byte, "[2J" and 76 of the
    // 200 letters. The dots mark the cut, and the short second word is given whole.
    EXPECT_EQ(raw.out, "error: line 1: tap takes one NAME (found \"\\x1b[2J" + std::string(76, 'q') +
                           "\"... \"\\xff\")\n");
}

// A headless run loads no window library; the first screenshot brings them.
TEST_F(Binary, TheWindowsLibrariesAreLoadedOnlyForAScreenshot) {
    fs::path png = dir / "loaded.png";
    std::ofstream(dir / "plain.txt") << "tick 2\nstate\n";
    std::ofstream(dir / "shot.txt") << "tick 2\nscreenshot " << png.string() << "\n";
    // LD_DEBUG=libs makes the dynamic loader report on the error stream each library it looks for.
    // The order of the redirections matters: the error stream joins the pipe first, and only then
    // is the output dropped. The other way round both would be lost.
    auto loads = [&](const std::string& script) {
        std::string cmd = std::string("LD_DEBUG=libs '") + FEATHERLY_BINARY + "' --headless --no-flush --data-dir '" +
                          dir.string() + "' --script '" + (dir / script).string() + "' 2>&1 >/dev/null";
        FILE* p = ::popen(cmd.c_str(), "r");
        std::string said;
        char buf[4096];
        for (std::size_t n; p && (n = std::fread(buf, 1, sizeof buf, p)) > 0;) said.append(buf, n);
        if (p) ::pclose(p);
        return said;
    };
    std::string plain = loads("plain.txt");
    // Checked first to prove that the report arrived: without it, finding no libSDL2 would also be
    // true of an empty text.
    EXPECT_NE(plain.find("libstdc++"), std::string::npos) << "LD_DEBUG tells the libraries loaded:\n" << plain;
    EXPECT_EQ(plain.find("libSDL2"), std::string::npos) << plain;
    std::string shot = loads("shot.txt");
    EXPECT_NE(shot.find("featherly_window.so"), std::string::npos) << shot;
    EXPECT_NE(shot.find("libSDL2_image"), std::string::npos) << shot;
    EXPECT_TRUE(fs::exists(png));
}

TEST_F(Binary, CommandLineProblems) {
    Outcome platform = run("--headless --platform wii");
    // Status 2 stands for a command line that makes no sense, 1 for a run that fails later.
    EXPECT_EQ(platform.status, 2);
    EXPECT_NE(platform.err.find("--platform must be android, ios or amz"), std::string::npos) << platform.err;

    // --seed is the last word and has no value.
    EXPECT_EQ(run("--headless --seed").status, 2);
    EXPECT_EQ(run("--fly").status, 2);
    Outcome unflushed = run("--no-flush");
    EXPECT_EQ(unflushed.status, 2) << "the window's saves are always flushed";
    EXPECT_NE(unflushed.err.find("--no-flush is for --headless runs only"), std::string::npos) << unflushed.err;

    Outcome scene = run("--headless --data-dir '" + dir.string() + "' --scene " FEATHERLY_TEST_DIR
                    "/fixtures/driver_pond.json Heron");
    // The arguments are well formed and the class is missed only when the scene is loaded, hence 1
    // and not 2.
    EXPECT_EQ(scene.status, 1);
    EXPECT_NE(scene.err.find("defines no class \"Heron\""), std::string::npos) << scene.err;

    // Without a display the window build says so and points at the headless one.
    std::string cmd = std::string("env -u DISPLAY -u WAYLAND_DISPLAY '") + FEATHERLY_BINARY + "' 2>&1";
    // Both display variables are unset, so the result is the same on a desktop as on a machine
    // without one. The two streams are joined, and the hint may come on either.
    FILE* p = ::popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string said;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) said.append(buf, n);
    int raw = ::pclose(p);
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 1);
    EXPECT_NE(said.find("./play --headless"), std::string::npos) << said;
}

TEST_F(Binary, ASecondGameOnTheSameFolderSaysInOneLineThatItsProgressIsNotKept) {
    // The first game waits on its standard input, holding the folder.
    fs::path data = dir / "data";
    // A folder of its own inside dir, so that the output and script files written here stay out of
    // the game's data.
    fs::create_directories(data);
    fs::path firstOut = dir / "first.txt";
    std::string cmd = std::string("'") + FEATHERLY_BINARY + "' --headless --data-dir '" + data.string() + "' >'" +
                      firstOut.string() + "' 2>'" + (dir / "first-err.txt").string() + "'";
    // Opened for writing: the test holds the game's standard input, and the game lives until that
    // is closed. Its answers have to go to a file.
    FILE* first = ::popen(cmd.c_str(), "w");
    ASSERT_TRUE(first);
    std::fputs("state\n", first);
    // Without the flush the line would stay in this process's buffer and the game would never
    // answer.
    std::fflush(first);
    // Opens the file anew on each call, so that it sees what the game has written since.
    auto firstSaid = [&] {
        std::ifstream in(firstOut);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    };
    // An answer with host= shows that the first game is up; starting the second before that would
    // leave open which one gets the folder. 600 tries of 50 ms allow about 30 seconds.
    for (int i = 0; i < 600 && firstSaid().find("host=") == std::string::npos; ++i) ::usleep(50'000);
    ASSERT_NE(firstSaid().find("host="), std::string::npos) << "the first game did not start";

    std::ofstream(dir / "second.txt") << "tick 5\nstate\n";
    Outcome second = run("--headless --data-dir '" + data.string() + "' --script '" + (dir / "second.txt").string() + "'");
    // Losing the folder is no failure: the second game plays its script and exits with 0, and only
    // the error stream tells of it.
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_NE(second.out.find("host="), std::string::npos) << "it plays on";
    EXPECT_NE(second.err.find("storage: another Featherly game (process "), std::string::npos) << second.err;
    EXPECT_NE(second.err.find("is using the data folder " + data.string() +
                              "; this game runs without saving, and its progress will not be kept\n"),
              std::string::npos)
        << second.err;
    // The first and the last place found are the same, so the text is there just once; that it is
    // there at all was checked above.
    EXPECT_EQ(second.err.find("another Featherly game"), second.err.rfind("another Featherly game")) << "said once";
    // Closing the pipe ends the first game's input, on which it exits by itself with 0.
    EXPECT_EQ(::pclose(first), 0);
}
