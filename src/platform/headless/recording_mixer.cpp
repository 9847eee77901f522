#include "platform/headless/recording_mixer.hpp"

#include <cmath>
#include <cstdio>

namespace platform {

namespace {

std::string twoDecimals(double volume) {
    if (std::fabs(volume) < 0.005) volume = 0;  // never print "-0.00"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", volume);
    return buf;
}

}  // namespace

RecordingMixer::RecordingMixer(int channelLimit) : channelLimit_(channelLimit) {}

double RecordingMixer::lengthOf(const std::string& asset) const {
    auto it = lengths_.find(asset);
    if (it == lengths_.end()) return kDefaultAssetLengthMs;
    return std::isfinite(it->second) ? it->second : 0;
}

std::optional<ChannelId> RecordingMixer::play(const std::string& asset, double startTimeMs,
                                              int loops, double volume, double pan) {
    if (playingCount() >= channelLimit_) return std::nullopt;
    Channel c;
    c.start(asset, lengthOf(asset), startTimeMs, loops, volume, pan);
    events_.push_back({"play:" + asset, true, volume});
    return channels_.open(std::move(c)).first;
}

void RecordingMixer::stop(ChannelId id) {
    Channel* c = channels_.find(id);
    if (!c || c->stopped) return;
    // The first stop of a handle is an event also when its sound has already
    // played to its end: whether a stop shows must not hang on how long an
    // asset happens to be. A handle stopped once stays stopped.
    c->stopped = true;
    events_.push_back({"stop:" + c->asset});
    if (c->playing) channels_.retire(id, *c, c->livePosition());
}

void RecordingMixer::setVolume(ChannelId id, double volume, double pan) {
    Channel* c = channels_.find(id);
    if (!c) return;
    // An ended channel is still the game's handle; the setting is recorded
    // like any other, it just has nothing left to be heard on.
    c->volume = volume;
    c->pan = pan;
    events_.push_back({"volume:" + c->asset + "=" + twoDecimals(volume)});
}

double RecordingMixer::position(ChannelId id) const { return channels_.position(id); }

bool RecordingMixer::isPlaying(ChannelId id) const { return channels_.isPlaying(id); }

void RecordingMixer::stopAll() {
    for (ChannelId id : channels_.playingIds()) stop(id);
}

void RecordingMixer::advance(double ms) {
    channels_.advance(ms, [this](ChannelId id, Channel& c, double at) { channels_.retire(id, c, at); });
}

std::vector<std::string> RecordingMixer::takeEvents() { return take(false); }

std::vector<std::string> RecordingMixer::takeEventsWithVolumes() { return take(true); }

std::vector<std::string> RecordingMixer::take(bool withVolumes) {
    std::vector<std::string> out;
    out.reserve(events_.size());
    for (auto& e : events_)
        out.push_back(withVolumes && e.start ? e.text + "=" + twoDecimals(e.volume) : std::move(e.text));
    events_.clear();
    return out;
}

std::optional<RecordingMixer::ChannelState> RecordingMixer::channel(ChannelId id) const {
    const Channel* c = channels_.find(id);
    if (!c) return std::nullopt;
    return ChannelState{c->asset, c->volume, c->pan, c->playing};
}

int RecordingMixer::playingCount() const { return channels_.playingCount(); }

std::vector<ChannelId> RecordingMixer::endlessChannels() const {
    std::vector<ChannelId> out;
    for (const auto& [id, c] : channels_)
        if (c.playing && c.passes >= kEndlessLoops) out.push_back(id);
    return out;
}

}  // namespace platform
