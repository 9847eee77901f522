#include "app/window_monkey/window_feed.hpp"

#include "app/start_game.hpp"

namespace app::window_monkey {

// The game's sounds on both mixers: the recording one answers (the game's
// timing and the monkey's sound rule read it), the window's plays them too.
struct WindowFeed::BothMixers final : platform::SoundMixer {
    platform::SoundMixer* recording = nullptr;
    platform::SoundMixer* window = nullptr;
    std::map<platform::ChannelId, platform::ChannelId> onWindow;

    std::optional<platform::ChannelId> play(const std::string& asset, double startTimeMs, int loops, double volume,
                                            double pan) override {
        auto id = recording->play(asset, startTimeMs, loops, volume, pan);
        if (id)
            if (auto other = window->play(asset, startTimeMs, loops, volume, pan)) onWindow[*id] = *other;
        return id;
    }
    void stop(platform::ChannelId channel) override {
        recording->stop(channel);
        if (auto it = onWindow.find(channel); it != onWindow.end()) {
            window->stop(it->second);
            onWindow.erase(it);
        }
    }
    void setVolume(platform::ChannelId channel, double volume, double pan) override {
        recording->setVolume(channel, volume, pan);
        if (auto it = onWindow.find(channel); it != onWindow.end()) window->setVolume(it->second, volume, pan);
    }
    double position(platform::ChannelId channel) const override { return recording->position(channel); }
    bool isPlaying(platform::ChannelId channel) const override { return recording->isPlaying(channel); }
    void stopAll() override {
        if (recording) recording->stopAll();
        window->stopAll();
        onWindow.clear();
    }
    // Time passes for each mixer through the runtime (see attach).
    void advance(double) override {}
    // The window's mixer streams the tracks and lets go of the last module's
    // effects only when told a module's sounds, as in the game's own window.
    void expect(const std::vector<std::string>& effects, const std::vector<std::string>& tracks) override {
        if (recording) recording->expect(effects, tracks);
        window->expect(effects, tracks);
    }
};

WindowFeed::WindowFeed(std::unique_ptr<platform::DrivenWindow> window)
    : window_(std::move(window)), sounds_(std::make_unique<BothMixers>()) {
    sounds_->window = &window_->sounds();
}

WindowFeed::~WindowFeed() = default;

GameStarter WindowFeed::starter() {
    return [this](Session& s) {
        // A restart has already ended the last session, and its recording
        // mixer with it: the new one stands in before the window's sounds stop.
        sounds_->recording = &s.mixer();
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
