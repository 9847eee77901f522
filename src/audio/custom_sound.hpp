#pragma once
// One sound asset with its own volume factor and at most one channel of its
// own. Every slot of every sound catalogue is one of these; only the
// catalogue player plays, stops or re-levels it.
//
// A one-shot played again restarts from its beginning; a loop that is
// already running is left alone. A sound keeps its channel handle until its
// next play or stop, also after the channel ended or was stopped from
// outside (the platform's stop-all): such a dead channel still takes volume
// settings, and the sound plays again when asked.

#include <optional>
#include <string>

#include "platform/sound/sound_mixer.hpp"

namespace audio {

// A volume-and-pan setting. The volume is a gain (1 = the asset's own
// level), with no upper limit; pan runs from -1 (left) to 1.
struct SoundTransform {
    double volume = 1;
    double pan = 0;
};

class CustomSound {
public:
    CustomSound(std::string asset, platform::SoundMixer& mixer);

    void setCustomVolume(double factor = 1) { customVolumeMax = factor; }
    void setLoop(bool loop) { isLooping = loop; }

    // Only the master's volume is used: the channel gets master times factor.
    void playSound(const SoundTransform& master);
    void stopSound();
    // `percent` is the master percentage the catalogue was given.
    void setVolume(double percent);

    const std::string& asset() const { return asset_; }
    const std::optional<platform::ChannelId>& channel() const { return channel_; }
    const std::optional<SoundTransform>& transform() const { return transform_; }
    // Holds a channel that is still sounding.
    bool isSounding() const;

    bool isLooping = false;
    double customVolumeMax = 1;

private:
    std::string asset_;
    platform::SoundMixer& mixer_;
    std::optional<platform::ChannelId> channel_;
    std::optional<SoundTransform> transform_;
};

}  // namespace audio
