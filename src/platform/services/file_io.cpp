#include "platform/services/file_io.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

std::string describe(const char* what, const std::filesystem::path& p, int err) {
    return std::string(what) + " " + p.string() + ": " + std::strerror(err);
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes the rename itself durable. Some file systems refuse to sync a
// folder; the file is whole either way, so that is not an error.
void syncFolder(const std::filesystem::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

namespace {

// A fresh file beside `target` that did not exist a moment ago: mkstemp
// opens it with O_CREAT|O_EXCL under a random name, so a link, FIFO or
// device left at any name can never be written through or hang the save.
int createTemporary(const std::filesystem::path& target, std::string* tmpPath) {
    std::string pattern = target.string() + ".tmp-XXXXXX";
    int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd >= 0) {
        ::fchmod(fd, 0644);
        *tmpPath = std::move(pattern);
    }
    return fd;
}

}  // namespace

bool isTemporaryFileOf(const std::filesystem::path& target, const std::filesystem::path& candidate) {
    std::string prefix = target.filename().string() + ".tmp-";
    std::string leaf = candidate.filename().string();
    return candidate.parent_path() == target.parent_path() && leaf.size() == prefix.size() + 6 &&
           leaf.compare(0, prefix.size(), prefix) == 0;
}

bool writeFileAtomically(const std::filesystem::path& target, std::string_view contents, std::string* error,
                         bool flushes) {
    std::string tmp;
    auto failWith = [&](const char* what, const std::filesystem::path& p, int err) {
        if (error) *error = describe(what, p, err);
        if (!tmp.empty()) ::unlink(tmp.c_str());
        return false;
    };

    int fd = createTemporary(target, &tmp);
    if (fd < 0) return failWith("cannot create a temporary file beside", target, errno);
    if (!writeAll(fd, contents)) {
        int err = errno;
        ::close(fd);
        return failWith("cannot write", tmp, err);
    }
    if (flushes && ::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        return failWith("cannot flush", tmp, err);
    }
    if (::close(fd) != 0) return failWith("cannot close", tmp, errno);
    if (::rename(tmp.c_str(), target.c_str()) != 0) return failWith("cannot replace", target, errno);
    if (flushes) syncFolder(target.parent_path());
    return true;
}

FileRead readSmallFile(const std::filesystem::path& path, std::size_t maxBytes) {
    FileRead out;
    // Non-blocking so a FIFO in the way cannot hang the start; it is refused below.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) {
            out.status = FileRead::Status::Missing;
        } else {
            out.error = describe("cannot read", path, errno);
        }
        return out;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        out.error = "cannot read " + path.string() + ": not a regular file";
        ::close(fd);
        return out;
    }
    // Read one byte past the cap rather than trusting the size reported
    // before reading: the file may be growing.
    std::string data;
    char buf[16384];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            out.error = describe("cannot read", path, errno);
            ::close(fd);
            return out;
        }
        if (n == 0) break;
        data.append(buf, static_cast<std::size_t>(n));
        if (data.size() > maxBytes) {
            out.status = FileRead::Status::TooLarge;
            out.error = path.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
            ::close(fd);
            return out;
        }
    }
    ::close(fd);
    out.status = FileRead::Status::Ok;
    out.contents = std::move(data);
    return out;
}

}  // namespace platform
