// The record survives being killed mid-save: a small child process saves
// the game's record in a loop and is killed (SIGKILL) at random moments;
// after each kill the record loads whole, with the last save that finished
// or the one that was under way, never a mix of the two, never less. The
// same holds for saves handed to the background writer: the record is the
// last one waited for, or a newer one handed over, never an older one.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>

#include "platform/services/file_storage.hpp"
#include "robustness/robustness_dir.hpp"
#include "shell/game_data.hpp"

namespace {

using shell::GameData_SWCClass;

// Every persisted field the game may change follows one counter, so a
// record put together from two saves shows at once.
void setFromCounter(GameData_SWCClass& d, std::int32_t k) {
    d.TotalDiamonds = k;
    d.getOneTimeBonus = (k & 1) == 0;
    for (int n = 1; n <= 9; ++n) d.levelDone(n) = ((k >> (n - 1)) & 1) != 0;
    d.Video_Spin_Count = k;  // a carried value too: the save writes it whole
}

std::string mismatch(const GameData_SWCClass& d) {
    const std::int32_t k = d.TotalDiamonds;
    std::ostringstream out;
    if (d.getOneTimeBonus != ((k & 1) == 0)) out << " bonus";
    for (int n = 1; n <= 9; ++n) {
        bool want = ((k >> (n - 1)) & 1) != 0;
        if (const_cast<GameData_SWCClass&>(d).levelDone(n) != want) out << " isLevel" << n << "Played";
    }
    if (d.Video_Spin_Count != k) out << " VideoSpinCount=" << d.Video_Spin_Count;
    return out.str();
}

// How the child saves: each save written through before it returns, or
// handed to the background writer, which the child waits for now and then
// (as the game does on going to the background).
enum class Saves { Through, InBackground };

// Told to the parent: a save that finished (k), or one handed over (-k).
void tell(int fd, std::int32_t message) {
    if (::write(fd, &message, sizeof message) != static_cast<ssize_t>(sizeof message)) ::_exit(3);
}

// The child: load as the game does, then save one counter value after the
// other.
[[noreturn]] void saveForever(const std::filesystem::path& dir, int reportFd, Saves saves) {
    std::ostringstream quiet;
    platform::FileStorage storage(dir);
    if (saves == Saves::InBackground) storage.writeInBackground();
    GameData_SWCClass data(storage, &quiet);
    data.initSharedObject();
    std::mt19937 dice(static_cast<unsigned>(::getpid()));
    for (std::int32_t k = data.TotalDiamonds + 1;; ++k) {
        setFromCounter(data, k);
        data.updateSharedObject();
        if (saves == Saves::Through) {
            tell(reportFd, k);
            continue;
        }
        tell(reportFd, -k);
        if (std::uniform_int_distribution<int>(1, 4)(dice) == 1) {
            storage.waitForWrites();
            tell(reportFd, k);
        }
    }
}

// Kills the saver 200 times at random moments; after each kill the record
// loads whole, holding the last save that finished, or one handed over
// after it, never an older one, never a mix.
void killMidSave(Saves saves, const char* folder) {
    robustness::FreshFolder dir(folder);
    std::mt19937 dice(20240611);
    std::int32_t finished = 0;  // the newest save known to be on the disk
    std::int32_t handed = 0;    // the newest save known to be handed over

    for (int kill = 1; kill <= 200; ++kill) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            saveForever(dir.path, fds[1], saves);
        }
        ::close(fds[1]);
        auto heard = [&](std::int32_t m) {
            if (m > 0) finished = m;
            handed = std::max(handed, m > 0 ? m : -m);
        };

        // Let it finish a few saves, then kill it somewhere in the next one:
        // wherever a short, random spin of this process leaves it.
        int waitFor = std::uniform_int_distribution<int>(1, 3)(dice);
        std::int32_t m = 0;
        for (int got = 0; got < waitFor && ::read(fds[0], &m, sizeof m) == static_cast<ssize_t>(sizeof m);) {
            heard(m);
            if (m > 0) ++got;
        }
        volatile unsigned spin = 0;
        for (unsigned i = 0, n = std::uniform_int_distribution<unsigned>(0, 200000)(dice); i < n; ++i) spin = spin + i;
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver ended by itself at kill " << kill;
        // Saves that returned before the kill may still be in the pipe.
        while (::read(fds[0], &m, sizeof m) == static_cast<ssize_t>(sizeof m)) heard(m);
        ::close(fds[0]);

        std::ostringstream quiet;
        platform::FileStorage storage(dir.path);
        GameData_SWCClass loaded(storage, &quiet);
        loaded.initSharedObject();
        ASSERT_EQ(storage.loadProblem(GameData_SWCClass::kRecordName), "") << "kill " << kill;
        ASSERT_FALSE(std::filesystem::exists(dir.path / "featherly11.bad")) << "kill " << kill;
        ASSERT_EQ(storage.readStored(GameData_SWCClass::kRecordName).size(), 19u) << "kill " << kill;
        const std::int32_t got = loaded.TotalDiamonds;
        ASSERT_TRUE(got >= finished && got <= handed + 1)
            << "kill " << kill << ": the record holds save " << got << " after save " << finished
            << " had finished and " << handed << " was handed over";
        ASSERT_EQ(mismatch(loaded), "") << "kill " << kill << ": save " << got << " is torn";
        finished = handed = got;
    }
}

TEST(RecordKill, TwoHundredKillsMidSaveNeverTearOrLoseTheRecord) { killMidSave(Saves::Through, "record-kill"); }

TEST(RecordKill, TwoHundredKillsWhileTheWriterWritesNeverTearOrGoBack) {
    killMidSave(Saves::InBackground, "record-kill-background");
}

}  // namespace
