#include "platform/sdl/driven_window.hpp"

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#include <cstddef>
// The sanitizers' allocators count what the program holds (GCC ships no
// header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#define FEATHERLY_SANITIZED_HEAP 1
#endif

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>
#include <vector>

#include "platform/draw_list.hpp"
#include "platform/sdl/sdl_mixer.hpp"
#include "platform/sdl/stage_renderer.hpp"
#include "platform/sdl/window_input.hpp"
#include "platform/sdl/window_setup.hpp"
#include "platform/stage.hpp"

namespace platform {

namespace {

constexpr int kWidth = 800, kHeight = 480;
constexpr long kFirstEvents = 1000;
constexpr SDL_TouchID kTouch = 1;
constexpr SDL_FingerID kFinger = 1;

// What SDL logs at error level or worse, for the rule that it logs nothing.
std::mutex loggedMutex;
std::vector<std::string> logged;

void keepErrors(void*, int, SDL_LogPriority priority, const char* message) {
    if (priority < SDL_LOG_PRIORITY_ERROR) return;
    std::lock_guard<std::mutex> guard(loggedMutex);
    logged.emplace_back(message ? message : "");
}

struct Memory {
    long residentKb = 0, peakKb = 0;
    long heapKb = 0;  // under a sanitizer: what the game holds on the heap
    long event = 0;
};

// A sanitizer's resident memory grows with its own bookkeeping and no leak
// (ASan's quarantine of freed blocks, TSan's shadow of every page touched),
// so the memory rule is off there; its allocator's count of what the game
// holds is reported instead (LeakSanitizer checks for leaks at the end).
#if defined(FEATHERLY_SANITIZED_HEAP)
constexpr bool kMemoryRule = false;
long heapKb() { return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024); }
#else
constexpr bool kMemoryRule = true;
long heapKb() { return 0; }
#endif

// Resident and peak memory of this process, from /proc.
Memory memoryNow(long event) {
    Memory m;
    m.event = event;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        std::istringstream words(line);
        std::string key;
        long kb = 0;
        words >> key >> kb;
        if (key == "VmRSS:") m.residentKb = kb;
        if (key == "VmHWM:") m.peakKb = kb;
    }
    m.heapKb = heapKb();
    return m;
}

std::string megabytes(double kb) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", kb / 1024.0);
    return text;
}

SDL_Event fingerEvent(Uint32 type, Point p) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = kTouch;
    e.tfinger.fingerId = kFinger;
    e.tfinger.x = static_cast<float>(p.x / Stage::kWidth);
    e.tfinger.y = static_cast<float>(p.y / Stage::kHeight);
    e.tfinger.pressure = type == SDL_FINGERUP ? 0 : 1;
    return e;
}

class SdlDrivenWindow final : public DrivenWindow {
public:
    ~SdlDrivenWindow() override {
        // The game has gone; what SDL's audio and display libraries keep for
        // the process's life looks leaked once SDL unloads them, so leak
        // checking builds check now, as the window loop does.
#if defined(__SANITIZE_ADDRESS__)
        __lsan_do_leak_check();
#endif
        input_.reset();
        mixer_.reset();
        painter_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        if (videoStarted_) {
            SDL_LogSetOutputFunction(nullptr, nullptr);
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        }
    }

    bool open(std::string* why) {
        SDL_LogSetOutputFunction(keepErrors, nullptr);
        setWindowHints();  // made as the game's own window is
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            *why = std::string("no display available (") + SDL_GetError() + ")";
            return false;
        }
        videoStarted_ = true;
        // SDL's fallbacks draw nowhere: no window, unless asked for by name.
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && driver == asked)) {
            *why = "no display available (SDL found only its \"" + driver + "\" video driver)";
            return false;
        }
        window_ = SDL_CreateWindow("Featherly", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                   kWindowFlags);
        if (window_) renderer_ = makeWindowRenderer(window_);
        if (!renderer_) {
            *why = std::string("no window to draw in (") + SDL_GetError() + ")";
            return false;
        }
        painter_ = std::make_unique<StageRenderer>(renderer_);
        if (drawsInSurface(renderer_)) painter_->setTarget([w = window_] { return SDL_GetWindowSurface(w); });
        mixer_ = std::make_unique<SdlMixer>();
        return true;
    }

    void attach(Runtime& rt, std::function<void(LifecycleNotice)> notices) override {
        rt_ = &rt;
        fingerDown_ = false;
        input_ = std::make_unique<WindowInput>(rt, std::move(notices));
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        input_->setWindowSize(w, h);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    void press(Point p) override {
        fingerDown_ = true;
        push(fingerEvent(SDL_FINGERDOWN, p));
    }

    void move(Point p) override {
        if (fingerDown_) return push(fingerEvent(SDL_FINGERMOTION, p));
        // No finger hovers: the pointer passes over the stage as a mouse's.
        Point w = input_->fit().toWindow(p);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(window_);
        e.motion.x = static_cast<int>(w.x + 0.5);
        e.motion.y = static_cast<int>(w.y + 0.5);
        push(e);
    }

    void release(Point p) override {
        if (fingerDown_) {
            fingerDown_ = false;
            return push(fingerEvent(SDL_FINGERUP, p));
        }
        // No finger down: the pointer's button comes up there.
        Point w = input_->fit().toWindow(p);
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONUP;
        e.button.windowID = SDL_GetWindowID(window_);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(w.x + 0.5);
        e.button.y = static_cast<int>(w.y + 0.5);
        push(e);
    }

    void back() override {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(window_);
        e.key.state = SDL_PRESSED;
        e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        e.key.keysym.sym = SDLK_ESCAPE;
        push(e);
        e.type = SDL_KEYUP;
        e.key.state = SDL_RELEASED;
        push(e);
    }

    void lifecycle(LifecycleNotice notice) override {
        // A finger that was down is lost with the app: its touch ends unseen.
        if (notice == LifecycleNotice::Background) fingerDown_ = false;
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(window_);
        e.window.event = notice == LifecycleNotice::Background ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED;
        push(e);
    }

    std::string afterEvent(long event) override {
        deliverQueued();  // what the window system sent meanwhile
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        painter_->paint(collectDrawList(rt_->stage()), w, h);
        SDL_RenderPresent(renderer_);
        ++framesDrawn_;

        const std::size_t cached = painter_->drawings().cachedBytes();
        cachePeakBytes_ = std::max(cachePeakBytes_, cached);
        if (cached > DrawingCache::kMaxBytes)
            return "the drawing cache holds " + std::to_string(cached) + " bytes, over its cap of " +
                   std::to_string(DrawingCache::kMaxBytes);
        {
            std::lock_guard<std::mutex> guard(loggedMutex);
            if (!logged.empty()) return "SDL logged an error: " + logged.front();
        }
        // Memory grows while the game's sounds and drawings are met for the
        // first time; from a quarter of the run on it must stay flat.
        const long settled = std::max(kFirstEvents, runLength_ / 4);
        if (event == 1 || event == kFirstEvents) first_ = memoryNow(event);
        if (event == settled || (settled_.event == 0 && event < settled)) settled_ = memoryNow(event);
        if (kMemoryRule && event % 1000 == 0 && event > settled) {
            Memory now = memoryNow(event);
            if (now.residentKb > settled_.residentKb + kGrowthAllowanceKb)
                return "memory is not flat: " + megabytes(static_cast<double>(now.residentKb)) +
                       " resident at event " + std::to_string(event) + " against " +
                       megabytes(static_cast<double>(settled_.residentKb)) + " at event " +
                       std::to_string(settled_.event);
        }
        return "";
    }

    std::string describe() const override {
        Memory end = memoryNow(0);
        std::ostringstream out;
        const char* audio = SDL_GetCurrentAudioDriver();
        out << "window: " << framesDrawn_ << " pictures drawn at " << kWidth << "x" << kHeight
            << ", drawing cache at most " << megabytes(static_cast<double>(cachePeakBytes_) / 1024.0) << " of its "
            << megabytes(static_cast<double>(DrawingCache::kMaxBytes) / 1024.0) << " cap, sound "
            << (mixer_->audible() ? "on" : "silent") << " (" << (audio ? audio : "no audio driver") << ")\n";
        out << "memory: peak " << megabytes(static_cast<double>(first_.peakKb)) << " at event " << first_.event
            << ", " << megabytes(static_cast<double>(settled_.peakKb)) << " at event " << settled_.event << ", "
            << megabytes(static_cast<double>(end.peakKb)) << " at the end (resident "
            << megabytes(static_cast<double>(end.residentKb)) << ")\n";
#if defined(FEATHERLY_SANITIZED_HEAP)
        out << "memory held on the heap (a sanitizer build: no memory rule): "
            << megabytes(static_cast<double>(first_.heapKb)) << " at event " << first_.event << ", "
            << megabytes(static_cast<double>(settled_.heapKb)) << " at event " << settled_.event << ", "
            << megabytes(static_cast<double>(end.heapKb)) << " at the end\n";
#endif
        return out.str();
    }

    SoundMixer& sounds() override { return *mixer_; }
    void setRunLength(long events) override { runLength_ = events; }

private:
    void push(SDL_Event e) {
        e.common.timestamp = SDL_GetTicks();
        if (SDL_PushEvent(&e) < 0) {
            std::lock_guard<std::mutex> guard(loggedMutex);
            logged.push_back(std::string("SDL_PushEvent: ") + SDL_GetError());
        }
        deliverQueued();
    }

    // As the window loop does: every queued event through the window's
    // input, then the last move.
    void deliverQueued() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) input_->handle(e);
        input_->flushMove();
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
    std::unique_ptr<StageRenderer> painter_;
    std::unique_ptr<WindowInput> input_;
    std::unique_ptr<SdlMixer> mixer_;
    Runtime* rt_ = nullptr;
    bool fingerDown_ = false;
    long runLength_ = 0;
    long framesDrawn_ = 0;
    std::size_t cachePeakBytes_ = 0;
    Memory first_, settled_;
};

}  // namespace

std::unique_ptr<DrivenWindow> openDrivenWindow(std::string* why) {
    auto window = std::make_unique<SdlDrivenWindow>();
    if (!window->open(why)) return nullptr;
    return window;
}

}  // namespace platform
