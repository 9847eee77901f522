#pragma once
// The game's sounds on two mixers: the session's recording one answers (the
// game's timing, the `sounds` command and the monkey's checks read it), and
// the window's plays them too. Time passes for each mixer through the
// runtime, not through the tee.

#include <map>

#include "platform/sound/sound_mixer.hpp"

namespace app {

class SoundTee final : public platform::SoundMixer {
public:
    explicit SoundTee(platform::SoundMixer& window) : window_(&window) {}

    // The recording mixer of the session now playing (a restart makes a new one).
    void answerFrom(platform::SoundMixer* recording) { recording_ = recording; }

    std::optional<platform::ChannelId> play(const std::string& asset, double startTimeMs, int loops, double volume,
                                            double pan) override;
    void stop(platform::ChannelId channel) override;
    void setVolume(platform::ChannelId channel, double volume, double pan) override;
    double position(platform::ChannelId channel) const override { return recording_->position(channel); }
    bool isPlaying(platform::ChannelId channel) const override { return recording_->isPlaying(channel); }
    void stopAll() override;
    void advance(double) override {}
    // The window's mixer streams the tracks and lets go of the last module's
    // effects only when told a module's sounds, as in the game's own window.
    void expect(const std::vector<std::string>& effects, const std::vector<std::string>& tracks) override;
    void expectForVisit(const std::vector<std::string>& effects, const std::vector<std::string>& tracks) override;

    // Channels paired on the window (the ones ended are dropped as new ones start).
    std::size_t paired() const { return onWindow_.size(); }

private:
    void dropEnded();

    platform::SoundMixer* recording_ = nullptr;
    platform::SoundMixer* window_;
    std::map<platform::ChannelId, platform::ChannelId> onWindow_;
    std::size_t dropAt_ = kFirstDrop;
    static constexpr std::size_t kFirstDrop = 64;
};

}  // namespace app
