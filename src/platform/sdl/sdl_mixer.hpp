#pragma once
// Sound for the window build through SDL2_mixer. Every asset name plays: its
// file from assets/sounds when there is one, else a generated stand-in (the
// SoundBank holds them). Effects sound on the mixer's channels; a track
// (music) streams on its music channel, the latest one started taking it
// over. The game's view of a channel (playing, position)
// runs on the time the runtime passes to `advance`, exactly as in the
// headless mixer; the speakers follow along. Without an audio device the
// channels are still kept, only nothing is heard.

#include <SDL_mixer.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/mix_limiter.hpp"
#include "platform/sdl/sound_bank.hpp"
#include "platform/sdl/sound_files.hpp"
#include "platform/sound/channel_book.hpp"
#include "platform/sound/sound_mixer.hpp"

namespace platform {

class SdlMixer final : public SoundMixer {
public:
    static constexpr int kChannelLimit = 32;
    // The game's length for a file that cannot be read without a device.
    static constexpr double kUnknownLengthMs = SoundBank::kUnknownLengthMs;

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
    // The host's sounds, kept the whole run; a module's, for its visit.
    void expect(const std::vector<std::string>& effects, const std::vector<std::string>& tracks) override;
    void expectForVisit(const std::vector<std::string>& effects, const std::vector<std::string>& tracks) override;

    // What plays for the asset: its file, or none for the stand-in.
    std::optional<std::filesystem::path> fileOf(const std::string& asset);
    double lengthOf(const std::string& asset);
    // The level sent to the device for the channel (0..128, a quarter of it
    // at most when the mix is limited), or -1 when it is not sounding on the
    // device.
    int outputLevel(ChannelId channel) const;
    int playingCount() const;
    // True while the channel's sound streams on the music channel.
    bool isStreaming(ChannelId channel) const;
    const SoundBank& bank() const { return *bank_; }
    // The channels are mixed with headroom and the sum limited.
    bool limited() const { return limiter_ != nullptr; }

private:
    using Sound = LoadedSound;
    struct Channel : ChannelClock {
        int device = -1;             // SDL_mixer channel while sounding
        bool streaming = false;      // sounding on the music channel
        Mix_Chunk* tail = nullptr;   // the part from the start time on, when not 0
    };

    void openDevice();
    const Sound& sound(const std::string& asset);
    void startOnDevice(ChannelId id, Channel& c, const Sound& s);
    void startStream(ChannelId id, Channel& c, const Sound& s);
    void applyLevel(const Channel& c) const;
    void retire(ChannelId id, Channel& c, double positionMs);
    void releaseDevice(ChannelId id, Channel& c);

    int channelLimit_;
    bool startedAudio_ = false;
    bool audible_ = false;
    int rate_ = 0;
    int bytesPerFrame_ = 0;
    std::unique_ptr<SoundBank> bank_;
    std::unique_ptr<MixLimiter> limiter_;  // run by SDL's audio thread while the device is open
    std::uint64_t streamOwner_ = 0;  // handle streaming on the music channel, 0 = none
    ChannelBook<Channel> channels_;
    std::vector<std::uint64_t> deviceOwner_;  // handle sounding on each device channel, 0 = free
};

}  // namespace platform
