#pragma once
// What the game needs of sound playback: start an asset on a channel, stop
// it, re-level it, ask how far it has played. Sounds are named by asset name;
// the same name is the same sound wherever it is used.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A channel handle is never reused within a run, so a handle kept after its
// sound ended can never reach a later sound that happens to get the same
// hardware channel.
struct ChannelId {
    std::uint64_t value = 0;
    auto operator<=>(const ChannelId&) const = default;
};

class SoundMixer {
public:
    virtual ~SoundMixer() = default;

    // Starts `asset` at `startTimeMs` into it. `loops` is the number of
    // passes (0 and 1 both play once; 9999 is in effect endless); every pass
    // starts again at `startTimeMs`. Volume is a gain (1 = the asset's own
    // level), passed on without an upper limit; pan runs from -1 (left) to 1.
    // Gives no channel when every channel is busy.
    virtual std::optional<ChannelId> play(const std::string& asset, double startTimeMs, int loops,
                                          double volume, double pan) = 0;

    // Stopping a channel that has ended or was stopped already does nothing.
    virtual void stop(ChannelId channel) = 0;
    virtual void setVolume(ChannelId channel, double volume, double pan) = 0;

    // Milliseconds into the asset: the start time at the beginning of each
    // pass, moving only when time passes (`advance`), frozen once stopped or
    // ended. 0 for a handle this mixer never gave.
    virtual double position(ChannelId channel) const = 0;
    virtual bool isPlaying(ChannelId channel) const = 0;
    virtual void stopAll() = 0;

    // Lets `ms` of playing time pass; the runtime calls it once a tick.
    virtual void advance(double ms) = 0;

    // The sounds a catalogue names, told when the catalogue is made: a mixer
    // that plays files may get the effects ready and open the tracks (music)
    // for streaming. What plays, and when, never depends on it. `expect` is
    // for sounds kept the whole run (the host's); `expectForVisit` for one
    // visit of a screen module, whose sounds replace the last visit's (a
    // module's gate turns its catalogue's `expect` into this).
    virtual void expect(const std::vector<std::string>& effects, const std::vector<std::string>& tracks) {
        (void)effects;
        (void)tracks;
    }
    virtual void expectForVisit(const std::vector<std::string>& effects, const std::vector<std::string>& tracks) {
        expect(effects, tracks);
    }
};

// 9999 passes: what the game uses for "loop until stopped".
inline constexpr int kEndlessLoops = 9999;

}  // namespace platform
