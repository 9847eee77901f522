// A real window on a virtual X server (Xvfb). xdotool clicks through the X
// test extension, so the click comes to SDL the way a player's does; the
// window is 1000 by 700, so the stage is stretched by 1.25 across and 1.458
// down, and the press must arrive at the stage point under the pointer. The
// window's own picture, read back as it closes, shows the box stretched the
// same way.

#include <gtest/gtest.h>

#include <SDL_image.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/start_game.hpp"
#include "platform/sdl/run_window.hpp"
#include "platform/services/random_source.hpp"
#include "shell/game.hpp"
#include "support/virtual_display.hpp"

using namespace platform;
namespace fs = std::filesystem;
using testdisplay::LineReader;
using testdisplay::onPath;
using testdisplay::reap;
using testdisplay::VirtualDisplay;

namespace {

constexpr std::uint32_t kBoxColour = 0xCC3333;

// The window build in a child process, with one box at stage (500, 250) of
// 200 by 150. It reports "ready" once frames are running, then
// "press <target> <x> <y>" for the first press, and quits after it.
pid_t startWindow(const VirtualDisplay& display, const std::string& title, const fs::path& shot,
                  const fs::path& dataDir, int reportFd) {
    pid_t pid = ::fork();
    if (pid != 0) return pid;
    ::setenv("DISPLAY", display.name().c_str(), 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    WindowOptions o;
    o.width = 1000;
    o.height = 700;
    o.title = title;
    o.dataDir = dataDir.string();
    o.screenshotOnExit = shot.string();
    o.maxTicks = 30 * 30;  // never outlives a broken test by more than half a minute
    int rc = runWindow(o, [reportFd](Runtime& rt, Services& services) {
        auto say = [reportFd](const std::string& line) {
            [[maybe_unused]] auto n = ::write(reportFd, line.data(), line.size());
        };
        auto box = std::make_unique<Node>();
        box->name = "target";
        box->x = 500;
        box->y = 250;
        box->box = {0, 0, 200, 150, kBoxColour};
        Node* target = rt.stage().addChild(std::move(box));
        rt.stage().addEventListener(EventType::MouseDown, ListenerKey::tagged(target, 1), [say, &services](Event& e) {
            say("press " + e.targetName + " " + std::to_string(e.stageX) + " " + std::to_string(e.stageY) + "\n");
            services.lifecycle.requestExit();
        });
        rt.addEnterFrame(*target, ListenerKey::tagged(target, 2), [&rt, say] {
            if (rt.ticks() == 5) say("ready\n");
        });
        return std::shared_ptr<void>();
    });
    ::_exit(rc);
}

struct Picture {
    SDL_Surface* s = nullptr;
    explicit Picture(const fs::path& png) {
        if (SDL_Surface* loaded = IMG_Load(png.c_str())) {
            s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() {
        if (s) SDL_FreeSurface(s);
    }
    std::uint32_t at(int x, int y) const {
        auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
    }
};

TEST(SdlWindow, AClickOnTheStretchedWindowLandsOnTheStagePointUnderIt) {
    if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (apt-get install xvfb)";
    if (!onPath("xdotool")) GTEST_SKIP() << "xdotool is not installed (apt-get install xdotool)";
    VirtualDisplay display;
    std::string why;
    if (!display.start(&why)) GTEST_SKIP() << "the virtual X server did not start: " << why;

    fs::path dir = fs::temp_directory_path() / ("featherly-window-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::unique_ptr<void, void (*)(void*)> cleanup(&dir, [](void* d) { fs::remove_all(*static_cast<fs::path*>(d)); });
    fs::path shot = dir / "window.png";
    std::string title = "featherly-window-test-" + std::to_string(::getpid());

    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t child = startWindow(display, title, shot, dir / "data", fds[1]);
    ::close(fds[1]);
    ASSERT_GT(child, 0);
    std::unique_ptr<pid_t, void (*)(pid_t*)> killer(&child, [](pid_t* p) {
        if (*p > 0) reap(*p, 0);
    });
    LineReader reports(fds[0]);
    ASSERT_EQ(reports.next(20000), "ready") << "the window did not come up";

    // Window point (750, 420) is stage point (600, 288).
    std::optional<std::string> press;
    for (int attempt = 0; attempt < 3 && !press; ++attempt) {
        ASSERT_EQ(display.run({"xdotool", "search", "--name", "^" + title + "$", "mousemove", "--window", "%1", "750",
                               "420", "click", "1"},
                              5000),
                  0);
        press = reports.next(3000);
    }
    ASSERT_TRUE(press) << "no press reached the stage";
    std::istringstream words(*press);
    std::string what, target;
    double x = 0, y = 0;
    words >> what >> target >> x >> y;
    EXPECT_EQ(what, "press");
    EXPECT_EQ(target, "target");
    EXPECT_NEAR(x, 600, 0.8);  // one window point is 0.8 stage points across
    EXPECT_NEAR(y, 288, 0.7);  // and 0.69 down

    EXPECT_FALSE(reports.next(10000)) << "the window closes after the press";
    int status = reap(child, 5000);
    child = -1;
    EXPECT_EQ(status, 0);
    ::close(fds[0]);

    Picture pic(shot);
    ASSERT_NE(pic.s, nullptr) << "no screenshot at " << shot;
    ASSERT_EQ(pic.s->w, 1000);
    ASSERT_EQ(pic.s->h, 700);
    // The box spans stage x 500..700 and y 250..400: window 625..875 and
    // 364.6..583.3 under the stretch, with no bars at the sides.
    EXPECT_EQ(pic.at(750, 437), kBoxColour);
    EXPECT_EQ(pic.at(866, 575), kBoxColour);
    EXPECT_EQ(pic.at(630, 575), kBoxColour);
    EXPECT_EQ(pic.at(882, 575), 0xFFFFFFu);
    EXPECT_EQ(pic.at(866, 590), 0xFFFFFFu);
    EXPECT_EQ(pic.at(618, 437), 0xFFFFFFu);
    EXPECT_EQ(pic.at(5, 5), 0xFFFFFFu);
}

// The real game in a window of 1000 by 700: reports "armed" once the
// preloader's start button is live (tick 130), then every new host state.
pid_t startGameWindow(const VirtualDisplay& display, const std::string& title, const fs::path& dataDir, int reportFd) {
    pid_t pid = ::fork();
    if (pid != 0) return pid;
    ::setenv("DISPLAY", display.name().c_str(), 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    WindowOptions o;
    o.width = 1000;
    o.height = 700;
    o.title = title;
    o.dataDir = dataDir.string();
    o.maxTicks = 30 * 30;
    int rc = runWindow(o, [reportFd](Runtime& rt, Services& services) {
        auto say = [reportFd](const std::string& line) {
            [[maybe_unused]] auto n = ::write(reportFd, line.data(), line.size());
        };
        auto game = std::static_pointer_cast<shell::Game>(app::startWindowGame(rt, services, "android"));
        auto last = std::make_shared<std::string>();
        shell::Game* g = game.get();
        rt.addEnterFrame(rt.stage(), ListenerKey::tagged(g, 1), [&rt, &services, g, say, last] {
            if (rt.ticks() == 130) say("armed\n");
            if (g->hostState() != *last) {
                *last = g->hostState();
                say("state " + *last + "\n");
                if (*last == "menu1") services.lifecycle.requestExit();
            }
        });
        return std::shared_ptr<void>(game);
    });
    ::_exit(rc);
}

TEST(SdlWindow, TheGamesStartButtonTakesARealClickOnTheStretchedWindow) {
    if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (apt-get install xvfb)";
    if (!onPath("xdotool")) GTEST_SKIP() << "xdotool is not installed (apt-get install xdotool)";
    VirtualDisplay display;
    std::string why;
    if (!display.start(&why)) GTEST_SKIP() << "the virtual X server did not start: " << why;

    fs::path dir = fs::temp_directory_path() / ("featherly-game-window-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::unique_ptr<void, void (*)(void*)> cleanup(&dir, [](void* d) { fs::remove_all(*static_cast<fs::path*>(d)); });
    std::string title = "featherly-game-window-test-" + std::to_string(::getpid());

    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t child = startGameWindow(display, title, dir / "data", fds[1]);
    ::close(fds[1]);
    ASSERT_GT(child, 0);
    std::unique_ptr<pid_t, void (*)(pid_t*)> killer(&child, [](pid_t* p) {
        if (*p > 0) reap(*p, 0);
    });
    LineReader reports(fds[0]);
    ASSERT_EQ(reports.next(20000), "state menu") << "the game did not start in its intro";
    ASSERT_EQ(reports.next(20000), "armed") << "the preloader's button was not armed";

    // The start button's centre, stage (480, 380), lies at window (600, 554)
    // under the 1.25 by 1.458 stretch.
    std::optional<std::string> next;
    for (int attempt = 0; attempt < 3 && !next; ++attempt) {
        ASSERT_EQ(display.run({"xdotool", "search", "--name", "^" + title + "$", "mousemove", "--window", "%1", "600",
                               "554", "click", "1"},
                              5000),
                  0);
        next = reports.next(3000);
    }
    ASSERT_TRUE(next) << "the click did not reach the start button";
    EXPECT_EQ(*next, "state loading");
    // The title menu is attached between two frames and takes over at once.
    EXPECT_EQ(reports.next(5000), "state menu1") << "the title menu should follow the loading screen";
    EXPECT_EQ(reap(child, 10000), 0);
    child = -1;
    ::close(fds[0]);
}

// --seed gives the window the chances of that seed; without it each run
// draws its own.
TEST(SdlWindow, ASeedFixesTheWindowsChances) {
    if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (apt-get install xvfb)";
    VirtualDisplay display;
    std::string why;
    if (!display.start(&why)) GTEST_SKIP() << "the virtual X server did not start: " << why;
    fs::path dir = fs::temp_directory_path() / ("featherly-window-seed-" + std::to_string(::getpid()));
    std::unique_ptr<void, void (*)(void*)> cleanup(&dir, [](void* d) { fs::remove_all(*static_cast<fs::path*>(d)); });

    auto firstChance = [&](std::optional<std::uint64_t> seed) -> std::string {
        int fds[2];
        if (::pipe(fds) != 0) return "no pipe";
        pid_t child = ::fork();
        if (child == 0) {
            ::setenv("DISPLAY", display.name().c_str(), 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            WindowOptions o;
            o.dataDir = (dir / "data").string();
            o.seed = seed;
            o.maxTicks = 30 * 10;
            ::_exit(runWindow(o, [fd = fds[1]](Runtime&, Services& services) {
                const std::string line = std::to_string(services.random.uniform()) + "\n";
                [[maybe_unused]] auto n = ::write(fd, line.data(), line.size());
                services.lifecycle.requestExit();
                return std::shared_ptr<void>();
            }));
        }
        ::close(fds[1]);
        LineReader reports(fds[0]);
        std::string line = reports.next(20000).value_or("none");
        reap(child, 10000);
        ::close(fds[0]);
        return line;
    };
    const std::string seven = firstChance(7);
    EXPECT_EQ(seven, std::to_string(SeededRandom(7).uniform()));
    EXPECT_EQ(firstChance(7), seven);
    EXPECT_NE(firstChance(std::nullopt), seven);
}

}  // namespace
