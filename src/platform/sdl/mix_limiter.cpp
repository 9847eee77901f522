/*
 * Scales each frame up and limits it with one gain shared by all its channels, so their balance
 * holds. That gain carries over in gain_ from one call to the next, so blocks must come in playing
 * order.
 */
#include "platform/sdl/mix_limiter.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double kFullScale = 32767;
constexpr double kRecoverySeconds = 0.2;

}  // namespace

// The time constant is a third of kRecoverySeconds: after 0.2 s about 95% of the way back to a
// gain of 1 is made.
MixLimiter::MixLimiter(int rate, int channels)
    : channels_(std::max(1, channels)), recovery_(1 - std::exp(-1.0 / (kRecoverySeconds / 3 * std::max(1, rate)))) {}

void MixLimiter::run(std::int16_t* samples, std::size_t count) {
    constexpr double makeUp = 1 / kHeadroom;
    constexpr double ceiling = kCeiling * kFullScale;
    const auto width = static_cast<std::size_t>(channels_);
    const std::size_t frames = count / width;
    for (std::size_t f = 0; f < frames; ++f) {
        std::int16_t* frame = samples + f * width;
        double peak = 0;
        for (std::size_t c = 0; c < width; ++c) peak = std::max(peak, std::abs(frame[c] * makeUp));
        gain_ += (1 - gain_) * recovery_;
        // With both at gain 1, a sample of 16384 is made up to 65536, so the gain drops to about
        // 0.445 and the sample leaves as 29195.
        if (peak * gain_ > ceiling) gain_ = ceiling / peak;
        for (std::size_t c = 0; c < width; ++c)
            frame[c] = static_cast<std::int16_t>(std::lround(frame[c] * makeUp * gain_));
    }
}

}  // namespace platform
