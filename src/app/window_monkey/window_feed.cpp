#include "app/window_monkey/window_feed.hpp"

#include "app/start_game.hpp"

namespace app::window_monkey {

WindowFeed::WindowFeed(std::unique_ptr<platform::DrivenWindow> window)
    : window_(std::move(window)), sounds_(std::make_unique<SoundTee>(window_->sounds())) {}

WindowFeed::~WindowFeed() = default;

GameStarter WindowFeed::starter() {
    return [this](Session& s) {
        // A restart has already ended the last session, and its recording
        // mixer with it: the new one stands in before the window's sounds stop.
        sounds_->answerFrom(&s.mixer());
        sounds_->stopAll();
        startHeadlessGameWithMixer(s, *sounds_);
    };
}

void WindowFeed::attach(Session& session) {
    session_ = &session;
    platform::Runtime& rt = session.runtime();
    auto passed = rt.onTimePassed;
    rt.onTimePassed = [passed, this](double ms) {
        if (passed) passed(ms);
        window_->sounds().advance(ms);
    };
    window_->attach(rt, [this](platform::LifecycleNotice n) { session_->notify(n); });
}

}  // namespace app::window_monkey
