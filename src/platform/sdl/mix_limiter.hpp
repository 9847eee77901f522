#pragma once
// What keeps the window's mix from clipping. Each channel is held to full
// scale, but several loud ones together (a loop, a sob, "uh oh" over the
// music) add up past it. So the channels are mixed with headroom (each at a
// quarter of its level, `kHeadroom`), and this limiter, run on the mixed
// block, brings the sum back to the level the game asked for and holds any
// peak under `kCeiling`: its gain drops at once to what the loudest sample
// needs and comes back up over about a fifth of a second.

#include <cstddef>
#include <cstdint>

namespace platform {

class MixLimiter {
public:
    // The share of its level each channel is mixed at: four full-scale
    // channels at once still fit in the 16-bit sum.
    static constexpr double kHeadroom = 0.25;
    // The loudest sample sent on: -1 dBFS.
    static constexpr double kCeiling = 0.891;

    MixLimiter(int rate, int channels);

    // `count` samples, frames of `channels` interleaved, in place.
    void run(std::int16_t* samples, std::size_t count);

    double gain() const { return gain_; }

private:
    int channels_;
    double recovery_;  // the share of the way back to 1 the gain makes each frame
    double gain_ = 1;
};

}  // namespace platform
