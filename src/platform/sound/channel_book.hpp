#pragma once
// The game's view of a mixer's channels, kept alike by every sound backend:
// a channel plays its passes on the time given to `advance` (whatever a
// device does meanwhile), ends by itself when they are used up, and its
// handle still answers position and volume after it ended. A backend adds
// its own fields to ChannelClock and does its own work around stop and end.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/sound/sound_mixer.hpp"

namespace platform {

struct ChannelClock {
    std::string asset;
    double startMs = 0;  // where every pass starts in the asset
    double passMs = 0;   // how long one pass lasts
    long passes = 1;
    double elapsedMs = 0;
    double volume = 0;
    double pan = 0;
    bool playing = true;
    double endPositionMs = 0;  // where it stood when it stopped or ended

    // `loops` passes from `startTimeMs` on, in an asset `lengthMs` long.
    void start(const std::string& name, double lengthMs, double startTimeMs, int loops, double gain, double balance);
    double livePosition() const { return startMs + std::fmod(elapsedMs, passMs); }
    double position() const { return playing ? livePosition() : endPositionMs; }
    double endOfLastPass() const { return passMs * static_cast<double>(passes); }
};

// `Channel` is a ChannelClock with the backend's own fields.
template <class Channel>
class ChannelBook {
public:
    // Ended channels kept answering; only the most recent ones, so a long
    // run does not grow without bound.
    static constexpr std::size_t kRetiredKept = 1024;

    // Files `c` under a new handle. Started past the end of its asset it has
    // nothing to be heard and is over at once.
    std::pair<ChannelId, Channel&> open(Channel c) {
        ChannelId id{nextId_++};
        Channel& placed = channels_.emplace(id, std::move(c)).first->second;
        if (placed.playing) live_.push_back(id);
        if (placed.passMs <= 0) retire(id, placed, placed.startMs);
        return {id, placed};
    }

    Channel* find(ChannelId id) {
        auto it = channels_.find(id);
        return it == channels_.end() ? nullptr : &it->second;
    }
    const Channel* find(ChannelId id) const {
        auto it = channels_.find(id);
        return it == channels_.end() ? nullptr : &it->second;
    }
    // 0 for a handle never given.
    double position(ChannelId id) const {
        const Channel* c = find(id);
        return c ? c->position() : 0;
    }
    bool isPlaying(ChannelId id) const {
        const Channel* c = find(id);
        return c && c->playing;
    }
    int playingCount() const { return static_cast<int>(live_.size()); }
    // The handles still playing, in the order of starting: a copy, as
    // stopping them may drop old entries from the book.
    std::vector<ChannelId> playingIds() const { return live_; }

    // The channel is over, standing at `positionMs`.
    void retire(ChannelId id, Channel& c, double positionMs) {
        if (c.playing) std::erase(live_, id);
        c.playing = false;
        c.endPositionMs = positionMs;
        retired_.push_back(id);
        if (retired_.size() > kRetiredKept) {
            channels_.erase(retired_.front());
            retired_.pop_front();
        }
    }

    // Runs the playing channels on by `ms`; each whose passes are used up
    // ends, in the order of starting, through `end(id, channel, position)`
    // (the backend's retire, which calls this book's).
    template <class End>
    void advance(double ms, End end) {
        if (!(ms > 0)) return;
        std::vector<ChannelId> ended;
        for (ChannelId id : live_) {
            Channel& c = channels_.at(id);
            c.elapsedMs += ms;
            if (c.elapsedMs >= c.endOfLastPass()) ended.push_back(id);
        }
        for (ChannelId id : ended) {
            Channel& c = channels_.at(id);
            c.elapsedMs = c.endOfLastPass();
            end(id, c, c.startMs + c.passMs);
        }
    }

    // Every channel kept, in the order of starting.
    auto begin() { return channels_.begin(); }
    auto end() { return channels_.end(); }
    auto begin() const { return channels_.begin(); }
    auto end() const { return channels_.end(); }

private:
    std::map<ChannelId, Channel> channels_;
    // The handles still playing, in the order of starting: a tick runs only
    // these on, not the ended ones kept answering.
    std::vector<ChannelId> live_;
    std::deque<ChannelId> retired_;
    std::uint64_t nextId_ = 1;
};

}  // namespace platform
