#include "platform/headless/recording_mixer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {

namespace {

constexpr std::size_t kRetiredKept = 1024;

std::string volumeEvent(const std::string& asset, double volume) {
    if (std::fabs(volume) < 0.005) volume = 0;  // never print "-0.00"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", volume);
    return "volume:" + asset + "=" + buf;
}

double finiteOr(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace

RecordingMixer::RecordingMixer(int channelLimit) : channelLimit_(channelLimit) {}

double RecordingMixer::lengthOf(const std::string& asset) const {
    auto it = lengths_.find(asset);
    return it != lengths_.end() ? it->second : kDefaultAssetLengthMs;
}

std::optional<ChannelId> RecordingMixer::play(const std::string& asset, double startTimeMs,
                                              int loops, double volume, double pan) {
    if (playingCount() >= channelLimit_) return std::nullopt;

    Channel c;
    c.asset = asset;
    c.startMs = std::max(0.0, finiteOr(startTimeMs, 0));
    c.passMs = std::max(0.0, finiteOr(lengthOf(asset), 0) - c.startMs);
    c.passes = std::max(loops, 1);
    c.volume = volume;
    c.pan = pan;

    ChannelId id{nextId_++};
    events_.push_back("play:" + asset);
    auto& placed = channels_.emplace(id, std::move(c)).first->second;
    // Started past the end of the asset: nothing to hear, the channel is over.
    if (placed.passMs <= 0) retire(id, placed, placed.startMs);
    return id;
}

void RecordingMixer::retire(ChannelId id, Channel& c, double positionMs) {
    c.playing = false;
    c.endPositionMs = positionMs;
    retired_.push_back(id);
    if (retired_.size() > kRetiredKept) {
        channels_.erase(retired_.front());
        retired_.pop_front();
    }
}

double RecordingMixer::livePosition(const Channel& c) const {
    return c.startMs + std::fmod(c.elapsedMs, c.passMs);
}

void RecordingMixer::stop(ChannelId id) {
    auto it = channels_.find(id);
    if (it == channels_.end() || it->second.stopped) return;
    // The first stop of a handle is an event also when its sound has already
    // played to its end: whether a stop shows must not hang on how long an
    // asset happens to be. A handle stopped once stays stopped.
    Channel& c = it->second;
    c.stopped = true;
    events_.push_back("stop:" + c.asset);
    if (c.playing) retire(id, c, livePosition(c));
}

void RecordingMixer::setVolume(ChannelId id, double volume, double pan) {
    auto it = channels_.find(id);
    if (it == channels_.end()) return;
    // An ended channel is still the game's handle; the setting is recorded
    // like any other, it just has nothing left to be heard on.
    it->second.volume = volume;
    it->second.pan = pan;
    events_.push_back(volumeEvent(it->second.asset, volume));
}

double RecordingMixer::position(ChannelId id) const {
    auto it = channels_.find(id);
    if (it == channels_.end()) return 0;
    return it->second.playing ? livePosition(it->second) : it->second.endPositionMs;
}

bool RecordingMixer::isPlaying(ChannelId id) const {
    auto it = channels_.find(id);
    return it != channels_.end() && it->second.playing;
}

void RecordingMixer::stopAll() {
    // Collect first: retiring may drop old entries from the map.
    std::vector<ChannelId> live;
    for (const auto& [id, c] : channels_)
        if (c.playing) live.push_back(id);
    for (ChannelId id : live) stop(id);
}

void RecordingMixer::advance(double ms) {
    if (!(ms > 0)) return;
    std::vector<ChannelId> ended;
    for (auto& [id, c] : channels_) {
        if (!c.playing) continue;
        c.elapsedMs += ms;
        if (c.elapsedMs >= c.passMs * static_cast<double>(c.passes)) ended.push_back(id);
    }
    for (ChannelId id : ended) {
        auto& c = channels_.at(id);
        c.elapsedMs = c.passMs * static_cast<double>(c.passes);
        retire(id, c, c.startMs + c.passMs);
    }
}

std::vector<std::string> RecordingMixer::takeEvents() {
    std::vector<std::string> out;
    out.swap(events_);
    return out;
}

std::optional<RecordingMixer::ChannelState> RecordingMixer::channel(ChannelId id) const {
    auto it = channels_.find(id);
    if (it == channels_.end()) return std::nullopt;
    const Channel& c = it->second;
    return ChannelState{c.asset, c.volume, c.pan, c.playing};
}

int RecordingMixer::playingCount() const {
    return static_cast<int>(std::count_if(channels_.begin(), channels_.end(),
                                          [](const auto& e) { return e.second.playing; }));
}

std::vector<ChannelId> RecordingMixer::endlessChannels() const {
    std::vector<ChannelId> out;
    for (const auto& [id, c] : channels_)
        if (c.playing && c.passes >= kEndlessLoops) out.push_back(id);
    return out;
}

}  // namespace platform
