#pragma once
// The monkey in the window: its events become SDL events pushed on SDL's
// queue (a finger's touches; a pointer passing over the game with no finger
// down; the Escape key; the window minimised and restored) and reach the
// game through the window's own input code, and the window draws the game
// after every event with its own renderer. The game's sounds play on SDL's
// mixer too (under the dummy or disk audio driver in tests), besides the
// recording mixer whose record the monkey's checks read.
//
// Its rules, after every event: the drawing cache stays under its cap, SDL
// logs no error, and memory stays flat: from a quarter of the run on (the
// game's sounds and drawings mostly met by then), resident memory grows by
// no more than a small allowance.

#include <memory>
#include <string>

#include "app/driver/headless_run.hpp"
#include "app/monkey/input_feed.hpp"

struct SDL_Window;
struct SDL_Renderer;

namespace platform {
class SdlMixer;
class StageRenderer;
class WindowInput;
}  // namespace platform

namespace app::window_monkey {

class WindowFeed final : public monkey::InputFeed {
public:
    WindowFeed();
    ~WindowFeed() override;
    WindowFeed(const WindowFeed&) = delete;
    WindowFeed& operator=(const WindowFeed&) = delete;

    // Opens the window (800 by 480, the software renderer) and SDL's mixer;
    // false, saying why, where there is no display.
    bool open(std::string* why);

    // Starts the game on the session with its sounds on both mixers.
    GameStarter starter();

    void attach(Session& session) override;
    void press(platform::Point p) override;
    void move(platform::Point p) override;
    void release(platform::Point p) override;
    void back() override;
    void lifecycle(platform::LifecycleNotice notice) override;
    std::string afterEvent(long event) override;
    std::string describe() const override;

    // The events the run will have: memory must be flat from a quarter of
    // them on (at the least from the thousandth).
    void setRunLength(long events) { runLength_ = events; }
    // Resident memory allowed to grow after that.
    static constexpr long kGrowthAllowanceKb = 64 * 1024;

private:
    struct Sounds;
    void push(const void* sdlEvent);
    void deliverQueued();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
    std::unique_ptr<platform::StageRenderer> painter_;
    std::unique_ptr<platform::WindowInput> input_;
    std::unique_ptr<Sounds> sounds_;
    Session* session_ = nullptr;
    bool fingerDown_ = false;
    long lastTick_ = 0;

    long framesDrawn_ = 0;
    std::size_t cachePeakBytes_ = 0;
    long runLength_ = 0;
    long startEvents_ = 0;
    long residentFirstKb_ = 0, peakFirstKb_ = 0;
    long residentStartKb_ = 0, peakStartKb_ = 0;
    long residentEndKb_ = 0, peakEndKb_ = 0;
};

}  // namespace app::window_monkey
