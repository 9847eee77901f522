#pragma once
// The headless sound backend: no audio, only bookkeeping. Channels run on
// the time given to `advance`, end by themselves when their passes are used
// up, and every start, stop and volume setting is written to an event log
// that tests and the script driver read. The first stop of a handle is an
// event even when its sound had already played to its end.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sound/channel_book.hpp"
#include "platform/sound/sound_mixer.hpp"

namespace platform {

class RecordingMixer final : public SoundMixer {
public:
    static constexpr int kDefaultChannelLimit = 32;
    static constexpr double kDefaultAssetLengthMs = 1000;

    explicit RecordingMixer(int channelLimit = kDefaultChannelLimit);

    void setChannelLimit(int limit) { channelLimit_ = limit; }
    void setAssetLength(const std::string& asset, double ms) { lengths_[asset] = ms; }

    std::optional<ChannelId> play(const std::string& asset, double startTimeMs, int loops,
                                  double volume, double pan) override;
    void stop(ChannelId channel) override;
    void setVolume(ChannelId channel, double volume, double pan) override;
    double position(ChannelId channel) const override;
    bool isPlaying(ChannelId channel) const override;
    void stopAll() override;
    void advance(double ms) override;

    // `play:<asset>`, `stop:<asset>`, `volume:<asset>=<volume, two decimals>`
    // since the last call, oldest first.
    std::vector<std::string> takeEvents();
    // The same, each start with the volume it starts at: `play:<asset>=<volume>`.
    std::vector<std::string> takeEventsWithVolumes();

    struct ChannelState {
        std::string asset;
        double volume = 0;
        double pan = 0;
        bool playing = false;
    };
    std::optional<ChannelState> channel(ChannelId id) const;
    int playingCount() const;
    // The channels still playing that were started to loop until stopped.
    std::vector<ChannelId> endlessChannels() const;

private:
    struct Channel : ChannelClock {
        bool stopped = false;  // by a stop, as against played to its end
    };

    double lengthOf(const std::string& asset) const;

    int channelLimit_;
    std::unordered_map<std::string, double> lengths_;
    ChannelBook<Channel> channels_;
    struct Event {
        std::string text;
        bool start = false;
        double volume = 0;  // a start's volume
    };
    std::vector<std::string> take(bool withVolumes);

    std::vector<Event> events_;
};

}  // namespace platform
