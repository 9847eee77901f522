#include "platform/sdl/run_window.hpp"

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/sdl/demo_stage.hpp"
#include "platform/sdl/draw_signature.hpp"
#include "platform/sdl/frame_clock.hpp"
#include "platform/sdl/sdl_services.hpp"
#include "platform/sdl/stage_renderer.hpp"
#include "platform/sdl/window_input.hpp"
#include "platform/sdl/window_screenshot.hpp"
#include "platform/sdl/window_setup.hpp"

namespace platform {

namespace {

// How long a frame waits for a drawing it has no picture of yet, before it
// is left unshown: a small share of the 8 ms a frame may take.
constexpr double kDrawingWaitMs = 3;

double nowMs() {
    static const double perMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
    return static_cast<double>(SDL_GetPerformanceCounter()) / perMs;
}

// SDL_Quit unloads the system libraries SDL opened (X11, the GL driver,
// D-Bus), and what those keep for the process's life looks leaked once their
// globals are gone. So leak checking builds check here, after the game and
// its services are destroyed but while those libraries are still loaded.
void checkLeaksBeforeSdlQuits() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
}

void sayNoDisplay(const char* why) {
    std::fprintf(stderr, "featherly: no display available (%s); try ./play --headless\n", why);
}

// SDL's video part, the window and its renderer, released in the right order.
struct Screen {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool videoStarted = false;

    ~Screen() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (!videoStarted) return;
        checkLeaksBeforeSdlQuits();
        SDL_Quit();
    }

    bool open(const WindowOptions& o) {
        setWindowHints();
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            sayNoDisplay(SDL_GetError());
            return false;
        }
        videoStarted = true;
        // With no display SDL falls back to drawing nowhere; that is no
        // window for a player, unless someone asked for it by name.
        std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && driver == asked)) {
            sayNoDisplay(("SDL found only its \"" + driver + "\" video driver").c_str());
            return false;
        }
        window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(1, o.width), std::max(1, o.height), kWindowFlags);
        if (!window) {
            sayNoDisplay(SDL_GetError());
            return false;
        }
        renderer = makeWindowRenderer(window);
        if (!renderer) {
            std::fprintf(stderr, "featherly: cannot draw in the window (%s)\n", SDL_GetError());
            return false;
        }
        return true;
    }
};

class WindowLoop {
public:
    WindowLoop(const WindowOptions& o, Screen& screen, SdlServices& services, Runtime& rt)
        : options_(o),
          screen_(screen),
          services_(services),
          rt_(rt),
          painter_(screen.renderer),
          input_(rt, [this](LifecycleNotice n) {
              rt_.runHandler([&] { services_.lifecycle.deliver(n); });
              rt_.safePoint();
              // In the background the system may end the app unasked: the
              // save the game made for it must be on the disk first.
              if (n == LifecycleNotice::Background) services_.storage.waitForWrites();
          }) {
        int w = 0, h = 0;
        SDL_GetWindowSize(screen.window, &w, &h);
        input_.setWindowSize(w, h);
        painter_.setDebugNames(o.debugNames);
        painter_.rasteriseAside(kDrawingWaitMs);
        if (drawsInSurface(screen.renderer))
            painter_.setTarget([window = screen.window] { return SDL_GetWindowSurface(window); });
    }

    void run() {
        FrameClock clock(nowMs(), rt_.stage().frameMs());
        bool redraw = true;
        while (running()) {
            int due = clock.due(nowMs(), rt_.stage().frameMs());
            for (int i = 0; i < due && running(); ++i) {
                rt_.tick();
                ++ticks_;
            }
            if (due > 0 || redraw) present(redraw);
            redraw = false;
            if (!running()) break;

            SDL_Event e;
            int waitMs = static_cast<int>(std::ceil(clock.msUntilNext(nowMs())));
            if (SDL_WaitEventTimeout(&e, std::max(0, waitMs))) {
                do {
                    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F3 && !e.key.repeat) {
                        painter_.setDebugNames(!painter_.debugNames());
                        redraw = true;
                        continue;
                    }
                    auto outcome = input_.handle(e);
                    if (outcome == WindowInput::Outcome::Quit) quit_ = true;
                    if (outcome == WindowInput::Outcome::Redraw) redraw = true;
                } while (running() && SDL_PollEvent(&e));
            }
            input_.flushMove();
            if (running() && services_.dialog.hasPending()) {
                services_.dialog.showPending([this](const std::function<void()>& answer) {
                    rt_.runHandler(answer);
                    rt_.safePoint();
                });
                // The box held the loop; carry on from now, without a burst.
                clock.restart(nowMs());
                redraw = true;
            }
        }
        finish();
    }

private:
    bool running() const {
        return !quit_ && !services_.lifecycle.exitRequested() && (options_.maxTicks <= 0 || ticks_ < options_.maxTicks);
    }

    void paint(const std::vector<DrawItem>& items) {
        bool shown = rt_.stage().pointerShown;
        if (shown != cursorShown_) {
            SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
            cursorShown_ = shown;
        }
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(screen_.renderer, &w, &h);
        painter_.paint(items, w, h);
    }

    // Paints and shows the stage, unless it would paint the same picture as
    // last time and nothing (an exposed or resized window) asks for it.
    void present(bool force) {
        std::vector<DrawItem> items = collectDrawList(rt_.stage());
        std::uint64_t signature =
            drawSignature(items, [this](const DrawItem& it) { return painter_.frameShowed(it); });
        // An idle motion (a figure breathing on a still screen) changes the
        // picture with the clock alone: a slow breath moves a pixel or so in
        // five frames, so it is painted every fifth, which keeps a waiting
        // screen cheap.
        bool idleStep = painter_.showedIdleMotion() && ticks_ % 5 == 0;
        if (!force && painted_ && signature == lastSignature_ && !idleStep) return;
        painter_.setClock(ticks_);
        painter_.setFingerDown(rt_.pointer().isDown());
        paint(items);
        // Drawings still being rasterised: the last picture stays up, and
        // the next frame paints again.
        if (!painter_.complete()) {
            painted_ = false;
            return;
        }
        SDL_RenderPresent(screen_.renderer);
        painted_ = true;
        lastSignature_ = signature;
    }

    void finish() {
        // The end of the game: a save that failed is written one last time.
        if (std::string lost; !services_.storage.waitForWrites(&lost))
            std::fprintf(stderr, "featherly: %s; the progress since the last save that was written is lost\n",
                         lost.c_str());
        if (options_.screenshotOnExit.empty()) return;
        // The whole picture, whatever is still being rasterised (a second
        // at most).
        std::vector<DrawItem> items = collectDrawList(rt_.stage());
        for (int tries = 0; tries < 200; ++tries) {
            paint(items);
            if (painter_.complete()) break;
        }
        std::string error;
        if (!saveRendererPng(screen_.renderer, options_.screenshotOnExit, &error))
            std::fprintf(stderr, "featherly: no screenshot: %s\n", error.c_str());
    }

    const WindowOptions& options_;
    Screen& screen_;
    SdlServices& services_;
    Runtime& rt_;
    StageRenderer painter_;
    WindowInput input_;
    long ticks_ = 0;
    bool quit_ = false;
    bool cursorShown_ = true;
    bool painted_ = false;
    std::uint64_t lastSignature_ = 0;
};

}  // namespace

int runWindow(const WindowOptions& options, const GameStarter& startGame) {
    Screen screen;
    if (!screen.open(options)) return 1;

    std::string error;
    auto dataDir = windowDataDir(options.dataDir, &error);
    if (!dataDir) {
        std::fprintf(stderr, "featherly: %s\n", error.c_str());
        return 1;
    }
    // The services outlive the runtime: the game may still stop its sounds
    // while its clips are destroyed.
    SdlServices services(*dataDir);
    if (options.seed) services.random = SeededRandom(*options.seed);
    services.dialog.setParent(screen.window);
    Services bundle = services.services();
    {
        Runtime rt;
        rt.onTimePassed = [&services](double ms) { services.sound.advance(ms); };
        std::shared_ptr<void> game;
        rt.runHandler([&] {
            if (startGame)
                game = startGame(rt, bundle);
            else
                putDemoOnStage(rt);
        });
        if (startGame && !game && !rt.takeErrors().empty()) return 1;
        // Unless the game takes the back key itself, it leaves, as on a phone.
        if (!rt.onBackDefault) rt.onBackDefault = [&services] { services.lifecycle.requestExit(); };
        rt.safePoint();

        WindowLoop loop(options, screen, services, rt);
        loop.run();
        game.reset();
    }
    return 0;
}

}  // namespace platform

