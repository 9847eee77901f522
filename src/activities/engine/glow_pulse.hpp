#pragma once
// The yellow glow that pulses on what a child may tap next (the hub's
// section icons, a mini-game's grass): one cycle of `timeToBlink` frames,
// brightening through the first half and fading through the second, with a
// fresh filter every `freq` frames and the "glow" sound once a cycle.

#include <optional>

#include "platform/filters.hpp"

namespace activities {

struct GlowPulse {
    int freq = 2;
    int timeToBlink = 20;
    // How much each step of the count widens the blur and raises the strength.
    double spread = 0.5;

    int glowCnt = 0;
    int glowCntI = 0;

    struct Frame {
        std::optional<platform::GlowFilter> filter;  // set: renew the glowing things' filters
        bool sound = false;                          // play the "glow" key
    };
    // One frame of the pulse.
    Frame step();
    void reset() { glowCnt = glowCntI = 0; }
    platform::GlowFilter filter() const;
};

}  // namespace activities
