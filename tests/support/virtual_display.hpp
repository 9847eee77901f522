#pragma once
// An X server of the test's own (Xvfb) and what the window tests need around
// it: finding a program, reading a child's report lines with a time limit,
// and waiting for a child with one.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace testdisplay {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

inline bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && ::access((fs::path(dir) / program).c_str(), X_OK) == 0) return true;
    return false;
}

// Lines from a pipe, each awaited at most a given time.
struct LineReader {
    explicit LineReader(int f) : fd(f) {}
    int fd;
    std::string buffer;
    bool closed = false;

    std::optional<std::string> next(int timeoutMs) {
        auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (true) {
            auto nl = buffer.find('\n');
            if (nl != std::string::npos) {
                std::string line = buffer.substr(0, nl);
                buffer.erase(0, nl + 1);
                return line;
            }
            if (closed) return std::nullopt;
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return std::nullopt;
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left)) <= 0) continue;
            char chunk[256];
            ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n <= 0)
                closed = true;
            else
                buffer.append(chunk, static_cast<std::size_t>(n));
        }
    }
};

// Waits for a child to end, at most `timeoutMs`; kills it after that.
inline int reap(pid_t pid, int timeoutMs) {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::vector<char*> argv(std::vector<std::string>& args) {
    std::vector<char*> out;
    for (auto& a : args) out.push_back(a.data());
    out.push_back(nullptr);
    return out;
}

// An X server of our own on the first free display, gone with this object.
class VirtualDisplay {
public:
    ~VirtualDisplay() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            reap(pid_, 3000);
        }
    }

    bool start(std::string* why) {
        int fds[2];
        if (::pipe(fds) != 0) return fail(why, "no pipe");
        ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        std::vector<std::string> args = {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                         "1280x1024x24", "-nolisten", "tcp"};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        auto av = argv(args);
        int rc = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, av.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        if (rc != 0) {
            ::close(fds[0]);
            pid_ = -1;
            return fail(why, "cannot run Xvfb");
        }
        LineReader r(fds[0]);
        auto line = r.next(10000);
        ::close(fds[0]);
        if (!line || line->empty()) return fail(why, "Xvfb named no display within 10 s");
        name_ = ":" + *line;
        return true;
    }
    const std::string& name() const { return name_; }

    // Runs an X client on this display, at most `timeoutMs`; its exit status.
    int run(std::vector<std::string> args, int timeoutMs) const {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("DISPLAY=", 0) != 0) env.emplace_back(*e);
        env.push_back("DISPLAY=" + name_);
        auto av = argv(args);
        auto ev = argv(env);
        pid_t pid = -1;
        if (posix_spawnp(&pid, av[0], nullptr, nullptr, av.data(), ev.data()) != 0) return -1;
        return reap(pid, timeoutMs);
    }

private:
    static bool fail(std::string* why, const char* what) {
        *why = what;
        return false;
    }
    pid_t pid_ = -1;
    std::string name_;
};

}  // namespace testdisplay
