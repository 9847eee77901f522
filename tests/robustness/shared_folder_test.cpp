// Two games on one data folder: the first owns it and saves; the second
// reads the progress, says that its own will not be kept, and never writes
// a thing there while the first runs, so neither game loses what the other
// saved. The lock cannot be dodged: an odd or deleted lock file is noticed.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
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

        // The first game has ended: the second takes the folder at its next
        // save, says so, and goes on from the first game's last save with
        // its own coins and level added; the stale temporary goes.
        said.str("");
        second.updateSharedObject();
        EXPECT_TRUE(storage.keepsSaves());
        EXPECT_EQ(said.str(), "storage: the data folder " + dir.path.string() +
                                  " is free again; this game's progress is kept from now on\n");
        EXPECT_EQ(second.TotalDiamonds, 70 + 123);
        EXPECT_FALSE(std::filesystem::exists(inFlight));
    }
    for (int fd : {up[0], up[1], down[0], down[1]}) ::close(fd);

    std::ostringstream said;
    platform::FileStorage storage(dir.path);
    GameData_SWCClass next(storage, &said);
    next.initSharedObject();
    EXPECT_EQ(said.str(), "");
    EXPECT_TRUE(storage.keepsSaves());
    EXPECT_EQ(next.TotalDiamonds, 70 + 123);
    EXPECT_TRUE(next.levelDone(3));
}

// Something that is no lock file at the lock's name keeps every game from
// saving, and says so once; once it is gone, the next save takes the lock.
TEST(SharedFolder, AnOddLockFileKeepsSavesOffUntilItIsGone) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> plant;
    };
    const Case cases[] = {
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
        {"a FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"a link", [](const std::filesystem::path& p) { std::filesystem::create_symlink(p.string() + ".real", p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        robustness::FreshFolder dir("odd-lock");
        const auto lock = dir.path / platform::FolderLock::kFileName;
        c.plant(lock);
        std::ostringstream said;
        platform::FileStorage storage(dir.path);
        GameData_SWCClass game(storage, &said);
        game.initSharedObject();
        EXPECT_FALSE(storage.keepsSaves());
        EXPECT_EQ(said.str(), "storage: " + lock.string() + " is " + c.what +
                                  ", not the lock file that keeps two Featherly games from saving over each other; "
                                  "this game runs without saving until it is removed, and its progress will not be "
                                  "kept\n");
        game.addDiamonds(40);
        game.updateSharedObject();
        EXPECT_FALSE(std::filesystem::exists(dir.path / "featherly11.rec")) << "it saved without the lock";

        said.str("");
        std::filesystem::remove(lock);
        game.updateSharedObject();
        EXPECT_TRUE(storage.keepsSaves());
        EXPECT_NE(said.str().find("is free again; this game's progress is kept from now on"), std::string::npos)
            << said.str();
        EXPECT_NE(fileText(dir.path / "featherly11.rec").find("numberOfDiamonds int 40\n"), std::string::npos);
    }
}

// Game B in a child process: takes the folder, saves 500 more coins, says
// so, and ends once told to.
[[noreturn]] void laterGame(const std::filesystem::path& dir, int toParent, int fromParent) {
    std::ostringstream quiet;
    platform::FileStorage storage(dir);
    GameData_SWCClass data(storage, &quiet);
    data.initSharedObject();
    data.addDiamonds(500);
    data.updateSharedObject();
    storage.waitForWrites();
    char go = 'b';
    if (::write(toParent, &go, 1) != 1 || ::read(fromParent, &go, 1) != 1) ::_exit(3);
    ::_exit(storage.keepsSaves() ? 0 : 4);
}

// A lock file deleted under a running game: the game notices before its
// next save. Another game that took the folder meanwhile keeps it, and the
// first saves nothing until that one ends.
TEST(SharedFolder, ADeletedLockIsNoticedBeforeTheNextSave) {
    robustness::FreshFolder dir("deleted-lock");
    const auto record = dir.path / "featherly11.rec";
    const auto lock = dir.path / platform::FolderLock::kFileName;
    std::ostringstream said;
    platform::FileStorage storage(dir.path);
    GameData_SWCClass first(storage, &said);
    first.initSharedObject();
    first.addDiamonds(10);
    first.updateSharedObject();

    // Deleted, and nobody else about: the game takes the lock anew and saves.
    std::filesystem::remove(lock);
    first.addDiamonds(1);
    first.updateSharedObject();
    EXPECT_TRUE(std::filesystem::exists(lock));
    EXPECT_NE(fileText(record).find("numberOfDiamonds int 11\n"), std::string::npos);

    // Deleted, and a second game starts on the folder.
    std::filesystem::remove(lock);
    int up[2], down[2];
    ASSERT_EQ(::pipe(up), 0);
    ASSERT_EQ(::pipe(down), 0);
    pid_t later = ::fork();
    ASSERT_GE(later, 0);
    if (later == 0) laterGame(dir.path, up[1], down[0]);
    char got = 0;
    ASSERT_EQ(::read(up[0], &got, 1), 1);
    const std::string savedByLater = fileText(record);
    EXPECT_NE(savedByLater.find("numberOfDiamonds int 511\n"), std::string::npos) << savedByLater;

    said.str("");
    first.addDiamonds(5);
    first.updateSharedObject();
    EXPECT_FALSE(storage.keepsSaves());
    EXPECT_EQ(fileText(record), savedByLater) << "it saved over the game that holds the lock";
    EXPECT_NE(said.str().find("another Featherly game (process " + std::to_string(later) + ") is using the data folder"),
              std::string::npos)
        << said.str();

    ASSERT_EQ(::write(down[1], &got, 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(later, &status, 0), later);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    for (int fd : {up[0], up[1], down[0], down[1]}) ::close(fd);

    // The second game has ended: the first goes on from its save, with the
    // 5 coins it earned meanwhile.
    first.updateSharedObject();
    EXPECT_TRUE(storage.keepsSaves());
    EXPECT_EQ(first.TotalDiamonds, 516);
    EXPECT_NE(fileText(record).find("numberOfDiamonds int 516\n"), std::string::npos);
}

}  // namespace
