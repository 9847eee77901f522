#include "platform/services/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <utility>

namespace platform {

struct FolderLock::Held {
    int fd = -1;
    ~Held() {
        if (fd >= 0) ::close(fd);  // lets go of the lock
    }
};

namespace {

using FolderKey = std::pair<dev_t, ino_t>;

// flock belongs to an open file: a second open in this process would find
// the lock taken by ourselves, so a process keeps one per folder.
std::mutex registryMutex;
std::map<FolderKey, std::weak_ptr<FolderLock::Held>>& registry() {
    static std::map<FolderKey, std::weak_ptr<FolderLock::Held>> held;
    return held;
}

// What lies at the lock file's name when it is no lock file, "" otherwise.
std::string oddKind(const std::filesystem::path& file) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return "";
    if (S_ISDIR(st.st_mode)) return "a folder";
    if (S_ISLNK(st.st_mode)) return "a link";
    if (S_ISFIFO(st.st_mode)) return "a FIFO";
    return "no plain file";
}

// Never follows a link and never hangs on a FIFO left at the name; -1 with
// `odd` set when something else lies there.
int openLockFile(const std::filesystem::path& file, std::string* odd) {
    const int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | flags, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(file.c_str(), O_RDONLY | flags);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        fd = -1;
    }
    if (fd < 0) *odd = oddKind(file);
    return fd;
}

// Whether `fd` is still the file at the lock file's name (not deleted, not
// replaced).
bool stillAtItsName(int fd, const std::filesystem::path& file) {
    struct stat mine {}, there {};
    return ::fstat(fd, &mine) == 0 && ::lstat(file.c_str(), &there) == 0 && mine.st_dev == there.st_dev &&
           mine.st_ino == there.st_ino;
}

void writeOwner(int fd) {
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
}

// The holder's process number as it wrote it, "" when it cannot be read.
std::string readOwner(int fd) {
    char buf[24] = {};
    ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
    std::string pid;
    for (ssize_t i = 0; i < n && buf[i] >= '0' && buf[i] <= '9'; ++i) pid += buf[i];
    return pid;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) : folder_(folder) { take(); }

bool FolderLock::check() {
    const State before = state_;
    if (state_ == State::Owner && stillAtItsName(held_->fd, folder_ / kFileName)) return false;
    take();
    return state_ != before;
}

void FolderLock::take() {
    held_.reset();
    why_.clear();
    state_ = State::Unavailable;
    struct stat dir {};
    if (::stat(folder_.c_str(), &dir) != 0 || !S_ISDIR(dir.st_mode)) return;
    const FolderKey key{dir.st_dev, dir.st_ino};
    const std::filesystem::path file = folder_ / kFileName;

    std::lock_guard<std::mutex> guard(registryMutex);
    auto& held = registry();
    if (auto it = held.find(key); it != held.end()) {
        // Ours already, unless its file has gone from under it since.
        if ((held_ = it->second.lock()) && stillAtItsName(held_->fd, file)) {
            state_ = State::Owner;
            return;
        }
        held_.reset();
        held.erase(it);
    }
    std::string odd;
    int fd = openLockFile(file, &odd);
    if (fd < 0) {
        if (odd.empty()) return;
        state_ = State::Refused;
        why_ = file.string() + " is " + odd + ", not the lock file that keeps two Featherly games from saving over "
               "each other; this game runs without saving until it is removed, and its progress will not be kept";
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            const std::string pid = readOwner(fd);
            state_ = State::Taken;
            why_ = "another Featherly game" + (pid.empty() ? std::string() : " (process " + pid + ")") +
                   " is using the data folder " + folder_.string() +
                   "; this game runs without saving, and its progress will not be kept";
        }
        ::close(fd);
        return;
    }
    writeOwner(fd);
    held_ = std::make_shared<Held>();
    held_->fd = fd;
    held[key] = held_;
    state_ = State::Owner;
}

}  // namespace platform
