#pragma once
// Sound for the window build through SDL2_mixer. Every asset name plays: its
// file from assets/sounds when there is one, else a generated stand-in (made
// once per name and kept). The game's view of a channel (playing, position)
// runs on the time the runtime passes to `advance`, exactly as in the
// headless mixer; the speakers follow along. Without an audio device the
// channels are still kept, only nothing is heard.

#include <SDL_mixer.h>

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/sound_files.hpp"
#include "platform/sound/sound_mixer.hpp"

namespace platform {

class SdlMixer final : public SoundMixer {
public:
    static constexpr int kChannelLimit = 32;
    // The game's length for a file that cannot be read without a device.
    static constexpr double kUnknownLengthMs = 1000;

    explicit SdlMixer(std::filesystem::path assetsFolder = defaultAssetsFolder(), int channelLimit = kChannelLimit);
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    // An audio device is open and sounds are heard.
    bool audible() const { return audible_; }

    std::optional<ChannelId> play(const std::string& asset, double startTimeMs, int loops, double volume,
                                  double pan) override;
    void stop(ChannelId channel) override;
    void setVolume(ChannelId channel, double volume, double pan) override;
    double position(ChannelId channel) const override;
    bool isPlaying(ChannelId channel) const override;
    void stopAll() override;
    void advance(double ms) override;

    // What plays for the asset: its file, or none for the stand-in.
    std::optional<std::filesystem::path> fileOf(const std::string& asset);
    double lengthOf(const std::string& asset);
    // The level sent to the device for the channel (0..128), or -1 when it is
    // not sounding on the device.
    int outputLevel(ChannelId channel) const;
    int playingCount() const;

private:
    struct Sound {
        Mix_Chunk* chunk = nullptr;
        double lengthMs = 0;
        std::optional<std::filesystem::path> file;
    };
    struct Channel {
        std::string asset;
        double startMs = 0;
        double passMs = 0;
        long passes = 1;
        double elapsedMs = 0;
        double volume = 0;
        double pan = 0;
        bool playing = true;
        double endPositionMs = 0;
        int device = -1;             // SDL_mixer channel while sounding
        Mix_Chunk* tail = nullptr;   // the part from the start time on, when not 0
    };

    const Sound& sound(const std::string& asset);
    void startOnDevice(ChannelId id, Channel& c, const Sound& s);
    void applyLevel(const Channel& c) const;
    void retire(ChannelId id, Channel& c, double positionMs);
    void releaseDevice(ChannelId id, Channel& c);
    double livePosition(const Channel& c) const;

    std::filesystem::path assets_;
    int channelLimit_;
    bool startedAudio_ = false;
    bool audible_ = false;
    int rate_ = 0;
    int bytesPerFrame_ = 0;
    std::unordered_map<std::string, Sound> sounds_;
    std::map<ChannelId, Channel> channels_;
    std::deque<ChannelId> retired_;
    std::vector<std::uint64_t> deviceOwner_;  // handle sounding on each device channel, 0 = free
    std::uint64_t nextId_ = 1;
};

}  // namespace platform
