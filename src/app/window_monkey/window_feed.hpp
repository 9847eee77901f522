#pragma once
// The monkey in the window: its input goes through a window of the window
// module (platform/sdl/driven_window.hpp), which pushes it on SDL's event
// queue and draws the game after every event, and the game's sounds play on
// SDL's mixer besides the recording mixer whose record the monkey's checks
// read.

#include <memory>
#include <string>

#include "app/driver/headless_run.hpp"
#include "app/monkey/input_feed.hpp"
#include "app/sound_tee.hpp"
#include "platform/sdl/driven_window.hpp"

namespace app::window_monkey {

class WindowFeed final : public monkey::InputFeed {
public:
    explicit WindowFeed(std::unique_ptr<platform::DrivenWindow> window);
    ~WindowFeed() override;

    // Starts the game on the session with its sounds on both mixers.
    GameStarter starter();

    void attach(Session& session) override;
    void press(platform::Point p) override { window_->press(p); }
    void move(platform::Point p) override { window_->move(p); }
    void release(platform::Point p) override { window_->release(p); }
    void back() override { window_->back(); }
    void lifecycle(platform::LifecycleNotice notice) override { window_->lifecycle(notice); }
    std::string afterEvent(long event) override { return window_->afterEvent(event); }
    std::string describe() const override { return window_->describe(); }

private:
    std::unique_ptr<platform::DrivenWindow> window_;
    std::unique_ptr<SoundTee> sounds_;
    Session* session_ = nullptr;
};

}  // namespace app::window_monkey
