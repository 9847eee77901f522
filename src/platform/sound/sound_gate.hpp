#pragma once
// A view of a mixer that one screen module plays through, closed when the
// module is unloaded. A module may be left from deep inside its own handler,
// and the rest of that handler still runs: it may still sound its button's
// click, a one-shot that ends by itself, but once the gate is closed it can
// start no loop, which nobody would be left to stop. Stopping and
// re-levelling what it already holds still reach the mixer.

#include "platform/sound/sound_mixer.hpp"

namespace platform {

class SoundGate final : public SoundMixer {
public:
    explicit SoundGate(SoundMixer& mixer) : mixer_(mixer) {}

    void close() { open_ = false; }
    bool isOpen() const { return open_; }

    std::optional<ChannelId> play(const std::string& asset, double startTimeMs, int loops, double volume,
                                  double pan) override {
        if (!open_ && loops > 1) return std::nullopt;
        return mixer_.play(asset, startTimeMs, loops, volume, pan);
    }
    void stop(ChannelId channel) override { mixer_.stop(channel); }
    void setVolume(ChannelId channel, double volume, double pan) override { mixer_.setVolume(channel, volume, pan); }
    double position(ChannelId channel) const override { return mixer_.position(channel); }
    bool isPlaying(ChannelId channel) const override { return mixer_.isPlaying(channel); }
    // The whole mixer belongs to the run, not to one module: a module stops
    // only what it holds.
    void stopAll() override { mixer_.stopAll(); }
    void advance(double ms) override { mixer_.advance(ms); }
    // What the module's catalogue names is the module's, for this visit.
    void expect(const std::vector<std::string>& effects, const std::vector<std::string>& tracks) override {
        mixer_.expectForVisit(effects, tracks);
    }
    void expectForVisit(const std::vector<std::string>& effects, const std::vector<std::string>& tracks) override {
        mixer_.expectForVisit(effects, tracks);
    }

private:
    SoundMixer& mixer_;
    bool open_ = true;
};

}  // namespace platform
