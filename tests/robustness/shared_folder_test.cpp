// Two games on one data folder: the first owns it and saves; the second
// reads the progress, says that its own will not be kept, and never writes
// a thing there, so neither game loses what the other saved.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/services/file_storage.hpp"
#include "robustness/robustness_dir.hpp"
#include "shell/game_data.hpp"

namespace {

using shell::GameData_SWCClass;

std::string fileText(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Game A in a child process: starts, saves 50 coins, says so, and saves 20
// more once told to.
[[noreturn]] void firstGame(const std::filesystem::path& dir, int toParent, int fromParent) {
    std::ostringstream quiet;
    platform::FileStorage storage(dir);
    GameData_SWCClass data(storage, &quiet);
    data.initSharedObject();
    data.addDiamonds(50);
    data.updateSharedObject();
    char go = 'a';
    if (::write(toParent, &go, 1) != 1 || ::read(fromParent, &go, 1) != 1) ::_exit(3);
    data.addDiamonds(20);
    data.updateSharedObject();
    ::_exit(quiet.str().empty() ? 0 : 4);
}

TEST(SharedFolder, TheSecondGameSaysItsProgressIsNotKeptAndLosesNothingOfTheFirst) {
    robustness::FreshFolder dir("shared-folder");
    const auto record = dir.path / "featherly11.rec";
    int up[2], down[2];
    ASSERT_EQ(::pipe(up), 0);
    ASSERT_EQ(::pipe(down), 0);
    pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) firstGame(dir.path, up[1], down[0]);
    char got = 0;
    ASSERT_EQ(::read(up[0], &got, 1), 1);

    // A save of the first game under way, as the second game starts.
    const auto inFlight = dir.path / "featherly11.rec.tmp-Ab12Cd";
    std::ofstream(inFlight) << "half a save";
    const std::string savedByFirst = fileText(record);
    {
        std::ostringstream said;
        platform::FileStorage storage(dir.path);
        GameData_SWCClass second(storage, &said);
        second.initSharedObject();
        EXPECT_EQ(second.TotalDiamonds, 50) << "it shows the progress saved so far";
        EXPECT_FALSE(storage.keepsSaves());
        const std::string line = said.str();
        EXPECT_NE(line.find("another Featherly game (process " + std::to_string(first) + ") is using the data folder " +
                            dir.path.string()),
                  std::string::npos)
            << line;
        EXPECT_NE(line.find("its progress will not be kept"), std::string::npos) << line;
        EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;

        second.addDiamonds(123);
        second.levelDone(3) = true;
        second.updateSharedObject();
        EXPECT_EQ(fileText(record), savedByFirst) << "the second game wrote the record";
        EXPECT_TRUE(std::filesystem::exists(inFlight)) << "the second game removed the first one's temporary";

        ASSERT_EQ(::write(down[1], &got, 1), 1);
        int status = 0;
        ASSERT_EQ(::waitpid(first, &status, 0), first);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        second.updateSharedObject();  // after the first game has ended, too
    }
    for (int fd : {up[0], up[1], down[0], down[1]}) ::close(fd);

    // The next game owns the folder again: the first game's last save is
    // there whole, and the stale temporary goes.
    std::ostringstream said;
    platform::FileStorage storage(dir.path);
    GameData_SWCClass next(storage, &said);
    next.initSharedObject();
    EXPECT_EQ(said.str(), "");
    EXPECT_TRUE(storage.keepsSaves());
    EXPECT_EQ(next.TotalDiamonds, 70);
    EXPECT_FALSE(next.levelDone(3));
    EXPECT_FALSE(std::filesystem::exists(inFlight));
}

}  // namespace
