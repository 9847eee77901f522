#include "app/window_monkey/window_feed.hpp"

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <vector>

#include "app/start_game.hpp"
#include "platform/draw_list.hpp"
#include "platform/sdl/sdl_mixer.hpp"
#include "platform/sdl/stage_renderer.hpp"
#include "platform/sdl/window_input.hpp"

namespace app::window_monkey {

namespace {

constexpr int kWidth = 800, kHeight = 480;
constexpr long kWarmUpEvents = 1000;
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

// Resident and peak memory of this process, in kB, from /proc.
void memoryKb(long& resident, long& peak) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        std::istringstream words(line);
        std::string key;
        long kb = 0;
        words >> key >> kb;
        if (key == "VmRSS:") resident = kb;
        if (key == "VmHWM:") peak = kb;
    }
}

std::string megabytes(double kb) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", kb / 1024.0);
    return text;
}

}  // namespace

// The game's sounds on both mixers: the recording one answers (the game's
// timing and the monkey's sound rule read it), SDL's plays them too.
struct WindowFeed::Sounds final : platform::SoundMixer {
    platform::SoundMixer* recording = nullptr;
    platform::SdlMixer sdl;
    std::map<platform::ChannelId, platform::ChannelId> onSdl;

    std::optional<platform::ChannelId> play(const std::string& asset, double startTimeMs, int loops, double volume,
                                            double pan) override {
        auto id = recording->play(asset, startTimeMs, loops, volume, pan);
        if (id)
            if (auto other = sdl.play(asset, startTimeMs, loops, volume, pan)) onSdl[*id] = *other;
        return id;
    }
    void stop(platform::ChannelId channel) override {
        recording->stop(channel);
        if (auto it = onSdl.find(channel); it != onSdl.end()) {
            sdl.stop(it->second);
            onSdl.erase(it);
        }
    }
    void setVolume(platform::ChannelId channel, double volume, double pan) override {
        recording->setVolume(channel, volume, pan);
        if (auto it = onSdl.find(channel); it != onSdl.end()) sdl.setVolume(it->second, volume, pan);
    }
    double position(platform::ChannelId channel) const override { return recording->position(channel); }
    bool isPlaying(platform::ChannelId channel) const override { return recording->isPlaying(channel); }
    void stopAll() override {
        recording->stopAll();
        sdl.stopAll();
        onSdl.clear();
    }
    // Time passes for SDL's mixer through the runtime (see attach); the
    // recording mixer's is the session's.
    void advance(double) override {}
};

WindowFeed::WindowFeed() = default;

WindowFeed::~WindowFeed() {
    input_.reset();
    sounds_.reset();
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) {
        SDL_LogSetOutputFunction(nullptr, nullptr);
        // As the window build does: leaks are looked for while the system
        // libraries SDL opened are still loaded (run_window.cpp).
#if defined(__SANITIZE_ADDRESS__)
        __lsan_do_leak_check();
#endif
        SDL_Quit();
    }
}

bool WindowFeed::open(std::string* why) {
    SDL_LogSetOutputFunction(keepErrors, nullptr);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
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
    window_ = SDL_CreateWindow("Featherly monkey", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        *why = std::string("no window to draw in (") + SDL_GetError() + ")";
        return false;
    }
    painter_ = std::make_unique<platform::StageRenderer>(renderer_);
    painter_->setTarget([w = window_] { return SDL_GetWindowSurface(w); });
    sounds_ = std::make_unique<Sounds>();
    return true;
}

GameStarter WindowFeed::starter() {
    return [this](Session& s) {
        sounds_->recording = &s.mixer();
        sounds_->stopAll();
        startHeadlessGameWithMixer(s, *sounds_);
    };
}

void WindowFeed::attach(Session& session) {
    session_ = &session;
    fingerDown_ = false;
    platform::Runtime& rt = session.runtime();
    auto passed = rt.onTimePassed;
    rt.onTimePassed = [passed, this](double ms) {
        if (passed) passed(ms);
        sounds_->sdl.advance(ms);
    };
    // The window's own input code, told its size, hands the events on as
    // in the window build.
    input_ = std::make_unique<platform::WindowInput>(rt, [this](platform::LifecycleNotice n) {
        Session& s = *session_;
        s.input([&] {
            if (s.hooks.lifecycle)
                s.hooks.lifecycle(n);
            else
                s.headless().lifecycle.deliver(n);
        });
    });
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    input_->setWindowSize(w, h);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

void WindowFeed::push(const void* sdlEvent) {
    SDL_Event e = *static_cast<const SDL_Event*>(sdlEvent);
    e.common.timestamp = SDL_GetTicks();
    if (SDL_PushEvent(&e) < 0) {
        std::lock_guard<std::mutex> guard(loggedMutex);
        logged.push_back(std::string("SDL_PushEvent: ") + SDL_GetError());
    }
    deliverQueued();
}

// As the window loop does: every queued event through the window's input,
// then the last move.
void WindowFeed::deliverQueued() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) input_->handle(e);
    input_->flushMove();
}

void WindowFeed::press(platform::Point p) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.touchId = kTouch;
    e.tfinger.fingerId = kFinger;
    e.tfinger.x = static_cast<float>(p.x / platform::Stage::kWidth);
    e.tfinger.y = static_cast<float>(p.y / platform::Stage::kHeight);
    e.tfinger.pressure = 1;
    fingerDown_ = true;
    push(&e);
}

void WindowFeed::move(platform::Point p) {
    SDL_Event e{};
    if (fingerDown_) {
        e.type = SDL_FINGERMOTION;
        e.tfinger.touchId = kTouch;
        e.tfinger.fingerId = kFinger;
        e.tfinger.x = static_cast<float>(p.x / platform::Stage::kWidth);
        e.tfinger.y = static_cast<float>(p.y / platform::Stage::kHeight);
        e.tfinger.pressure = 1;
    } else {
        // No finger hovers: the pointer passes over the game as a mouse would.
        platform::Point w = input_->fit().toWindow(p);
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(window_);
        e.motion.x = static_cast<int>(w.x + 0.5);
        e.motion.y = static_cast<int>(w.y + 0.5);
    }
    push(&e);
}

void WindowFeed::release(platform::Point p) {
    if (!fingerDown_) {
        // A release with no finger down: the pointer's button comes up there.
        platform::Point w = input_->fit().toWindow(p);
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONUP;
        e.button.windowID = SDL_GetWindowID(window_);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(w.x + 0.5);
        e.button.y = static_cast<int>(w.y + 0.5);
        push(&e);
        return;
    }
    SDL_Event e{};
    e.type = SDL_FINGERUP;
    e.tfinger.touchId = kTouch;
    e.tfinger.fingerId = kFinger;
    e.tfinger.x = static_cast<float>(p.x / platform::Stage::kWidth);
    e.tfinger.y = static_cast<float>(p.y / platform::Stage::kHeight);
    fingerDown_ = false;
    push(&e);
}

void WindowFeed::back() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(window_);
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    e.key.keysym.sym = SDLK_ESCAPE;
    push(&e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    push(&e);
}

void WindowFeed::lifecycle(platform::LifecycleNotice notice) {
    // A finger that was down is lost with the app: its touch ends unseen.
    if (notice == platform::LifecycleNotice::Background) fingerDown_ = false;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window_);
    e.window.event = notice == platform::LifecycleNotice::Background ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED;
    push(&e);
}

std::string WindowFeed::afterEvent(long event) {
    deliverQueued();  // what the window system sent meanwhile
    platform::Runtime& rt = session_->runtime();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    painter_->paint(platform::collectDrawList(rt.stage()), w, h);
    SDL_RenderPresent(renderer_);
    ++framesDrawn_;

    const std::size_t cached = painter_->drawings().cachedBytes();
    cachePeakBytes_ = std::max(cachePeakBytes_, cached);
    if (cached > platform::DrawingCache::kMaxBytes)
        return "the drawing cache holds " + std::to_string(cached) + " bytes, over its cap of " +
               std::to_string(platform::DrawingCache::kMaxBytes);
    {
        std::lock_guard<std::mutex> guard(loggedMutex);
        if (!logged.empty()) return "SDL logged an error: " + logged.front();
    }
    // Memory grows while the game's sounds and drawings are met for the first
    // time (each is kept once loaded); from a quarter of the run on, when
    // most have been, it must stay flat.
    const long settled = std::max(kWarmUpEvents, runLength_ / 4);
    if (event == kWarmUpEvents || event == 1) memoryKb(residentFirstKb_, peakFirstKb_);
    if (event == settled || (startEvents_ == 0 && event < settled)) {
        memoryKb(residentStartKb_, peakStartKb_);
        startEvents_ = event;
    }
    if (event % 1000 == 0 || event == startEvents_) {
        memoryKb(residentEndKb_, peakEndKb_);
        if (event > settled && residentEndKb_ > residentStartKb_ + kGrowthAllowanceKb)
            return "memory is not flat: " + megabytes(static_cast<double>(residentEndKb_)) + " resident at event " +
                   std::to_string(event) + " against " + megabytes(static_cast<double>(residentStartKb_)) +
                   " at event " + std::to_string(startEvents_);
    }
    return "";
}

std::string WindowFeed::describe() const {
    long resident = 0, peak = 0;
    memoryKb(resident, peak);
    std::ostringstream out;
    out << "window: " << framesDrawn_ << " pictures drawn at " << kWidth << "x" << kHeight
        << ", drawing cache at most " << megabytes(static_cast<double>(cachePeakBytes_) / 1024.0) << " of its "
        << megabytes(static_cast<double>(platform::DrawingCache::kMaxBytes) / 1024.0) << " cap, sound "
        << (sounds_ && sounds_->sdl.audible() ? "on" : "silent") << " (" << (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "no audio driver")
        << ")\n";
    out << "memory: peak " << megabytes(static_cast<double>(peakFirstKb_)) << " at event "
        << std::min(kWarmUpEvents, startEvents_) << ", peak " << megabytes(static_cast<double>(peakStartKb_))
        << " (resident " << megabytes(static_cast<double>(residentStartKb_)) << ") at event " << startEvents_ << ", peak "
        << megabytes(static_cast<double>(peak)) << " (resident " << megabytes(static_cast<double>(resident))
        << ") at the end\n";
    return out.str();
}

}  // namespace app::window_monkey
