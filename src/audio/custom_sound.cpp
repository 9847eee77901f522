#include "audio/custom_sound.hpp"

namespace audio {

CustomSound::CustomSound(std::string asset, platform::SoundMixer& mixer) : asset_(std::move(asset)), mixer_(mixer) {}

bool CustomSound::isSounding() const { return channel_ && mixer_.isPlaying(*channel_); }

void CustomSound::playSound(const SoundTransform& master) {
    if (!transform_) transform_ = SoundTransform{1, 0};
    transform_->volume = master.volume * customVolumeMax;

    if (isLooping) {
        // A loop that has got past the start of its pass keeps running: a
        // second request must not restart the music under the child.
        if (isSounding() && mixer_.position(*channel_) != 0) return;
        if (channel_) mixer_.stop(*channel_);
        channel_ = mixer_.play(asset_, 0, platform::kEndlessLoops, transform_->volume, transform_->pan);
        return;
    }
    if (channel_) mixer_.stop(*channel_);
    channel_ = mixer_.play(asset_, 0, 1, transform_->volume, transform_->pan);
}

void CustomSound::stopSound() {
    if (!channel_) return;
    mixer_.stop(*channel_);
    channel_.reset();
}

void CustomSound::setVolume(double percent) {
    if (!channel_ || !transform_) return;
    transform_->volume = percent * customVolumeMax / 100;
    mixer_.setVolume(*channel_, transform_->volume, transform_->pan);
}

}  // namespace audio
