#include "app/sound_tee.hpp"

#include <algorithm>

namespace app {

std::optional<platform::ChannelId> SoundTee::play(const std::string& asset, double startTimeMs, int loops,
                                                  double volume, double pan) {
    auto id = recording_->play(asset, startTimeMs, loops, volume, pan);
    if (!id) return id;
    if (onWindow_.size() >= dropAt_) dropEnded();
    if (auto other = window_->play(asset, startTimeMs, loops, volume, pan)) onWindow_[*id] = *other;
    return id;
}

// A one-shot that played to its end is never stopped by the game, so its
// pair would be kept for the whole run. Once ended it has nothing left to
// stop or re-level on the window.
void SoundTee::dropEnded() {
    std::erase_if(onWindow_, [this](const auto& pair) { return !recording_->isPlaying(pair.first); });
    dropAt_ = std::max(kFirstDrop, 2 * onWindow_.size());
}

void SoundTee::stop(platform::ChannelId channel) {
    recording_->stop(channel);
    if (auto it = onWindow_.find(channel); it != onWindow_.end()) {
        window_->stop(it->second);
        onWindow_.erase(it);
    }
}

void SoundTee::setVolume(platform::ChannelId channel, double volume, double pan) {
    recording_->setVolume(channel, volume, pan);
    if (auto it = onWindow_.find(channel); it != onWindow_.end()) window_->setVolume(it->second, volume, pan);
}

void SoundTee::stopAll() {
    if (recording_) recording_->stopAll();
    window_->stopAll();
    onWindow_.clear();
}

void SoundTee::expect(const std::vector<std::string>& effects, const std::vector<std::string>& tracks) {
    if (recording_) recording_->expect(effects, tracks);
    window_->expect(effects, tracks);
}

void SoundTee::expectForVisit(const std::vector<std::string>& effects, const std::vector<std::string>& tracks) {
    if (recording_) recording_->expectForVisit(effects, tracks);
    window_->expectForVisit(effects, tracks);
}

}  // namespace app
