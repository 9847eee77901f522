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

// Never follows a link and never hangs on a FIFO left at the name.
int openLockFile(const std::filesystem::path& file) {
    const int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | flags, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(file.c_str(), O_RDONLY | flags);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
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

FolderLock::FolderLock(const std::filesystem::path& folder) {
    struct stat dir {};
    if (::stat(folder.c_str(), &dir) != 0 || !S_ISDIR(dir.st_mode)) return;
    const FolderKey key{dir.st_dev, dir.st_ino};

    std::lock_guard<std::mutex> guard(registryMutex);
    auto& held = registry();
    if (auto it = held.find(key); it != held.end()) {
        if ((held_ = it->second.lock())) {
            state_ = State::Owner;
            return;
        }
        held.erase(it);
    }
    const std::filesystem::path file = folder / kFileName;
    int fd = openLockFile(file);
    if (fd < 0) return;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            const std::string pid = readOwner(fd);
            state_ = State::Taken;
            why_ = "another Featherly game" + (pid.empty() ? std::string() : " (process " + pid + ")") +
                   " is using the data folder " + folder.string() +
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
