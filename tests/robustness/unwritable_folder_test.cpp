// A save that fails while the data folder cannot be written stays pending:
// once the folder is writable again, going to the background or ending the
// game writes it, and the next start has all of it. Root writes through a
// read-only folder, so the game runs as a plain user in a child process.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "platform/services/file_record.hpp"
#include "platform/services/file_storage.hpp"
#include "robustness/robustness_dir.hpp"
#include "shell/game_data.hpp"

namespace {

using shell::GameData_SWCClass;

constexpr uid_t kPlainUser = 65534;  // nobody

std::string fileText(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

enum class Chance { Background, End };

// The game: 50 coins saved, the folder made read-only, 20 coins and level 2
// saved in vain, the folder writable again, then its chance. Exits 0, or
// with the number of the check that failed.
[[noreturn]] void play(const std::filesystem::path& dir, Chance chance) {
    if (::geteuid() == 0 && (::setgid(kPlainUser) != 0 || ::setuid(kPlainUser) != 0)) ::_exit(10);
    const auto record = dir / "featherly11.rec";
    std::ostringstream said;
    std::string told;
    {
        auto storage = std::make_unique<platform::FileStorage>(dir);
        storage->setSaveFailureNotice([&](const std::string& why) { told = why; });
        storage->writeInBackground(false);
        GameData_SWCClass data(*storage, &said);
        data.initSharedObject();
        data.addDiamonds(50);
        data.updateSharedObject();
        if (!storage->waitForWrites()) ::_exit(11);

        if (::chmod(dir.c_str(), 0500) != 0) ::_exit(12);
        data.addDiamonds(20);
        data.levelDone(2) = true;
        data.updateSharedObject();
        std::string why;
        if (storage->waitForWrites(&why) || why.empty()) ::_exit(13);  // nowhere to write it
        if (fileText(record).find("numberOfDiamonds int 50\n") == std::string::npos) ::_exit(14);
        if (told.find(platform::FileRecord::kKeptForLater) == std::string::npos) ::_exit(15);

        if (::chmod(dir.c_str(), 0700) != 0) ::_exit(16);
        if (chance == Chance::Background && !storage->waitForWrites()) ::_exit(17);
    }  // the end of the game
    ::_exit(0);
}

TEST(UnwritableFolder, AFailedSaveIsWrittenOnceTheFolderIsWritableAgain) {
    for (Chance chance : {Chance::Background, Chance::End}) {
        SCOPED_TRACE(chance == Chance::Background ? "background" : "end of the game");
        robustness::FreshFolder dir(chance == Chance::Background ? "unwritable-bg" : "unwritable-end");
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(dir.path.c_str(), kPlainUser, kPlainUser), 0);
        }
        pid_t game = ::fork();
        ASSERT_GE(game, 0);
        if (game == 0) play(dir.path, chance);
        int status = 0;
        ASSERT_EQ(::waitpid(game, &status, 0), game);
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the game's check " << WEXITSTATUS(status) << " failed";

        std::ostringstream said;
        platform::FileStorage storage(dir.path);
        GameData_SWCClass next(storage, &said);
        next.initSharedObject();
        EXPECT_EQ(next.TotalDiamonds, 70);
        EXPECT_TRUE(next.levelDone(2));
        EXPECT_EQ(said.str(), "");
    }
}

}  // namespace
