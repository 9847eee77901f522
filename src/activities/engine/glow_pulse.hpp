#pragma once
// The glow that pulses on what the child should tap next (the shop's section
// icons, the lesson's circles). Its height rises by one a frame for half a
// cycle and falls for the other half, back to 0 at the cycle's end; whenever
// the height is a multiple of the renewal step a new filter is built from it,
// and in between the clip keeps the glow it has. The look (colour, blur and
// strength per step) and whether a cycle sounds are each activity's own.

#include <cstdint>
#include <optional>

#include "platform/filters.hpp"

namespace activities {

struct GlowLook {
    std::uint32_t color = 0xFFFF00;
    double blurAtRest = 7;      // the blur at height 0
    double blurPerStep = 0.8;   // added per renewal step of height
    double strengthPerStep = 0.8;
    int quality = 3;
};

class GlowPulse {
public:
    // soundAtHeight > 0: each cycle sounds once, as it rises through it.
    explicit GlowPulse(GlowLook look = {}, int cycle = 10, int renewEvery = 2, int soundAtHeight = 0)
        : look_(look), cycle_(cycle), renewEvery_(renewEvery), soundAtHeight_(soundAtHeight) {}

    struct Frame {
        std::optional<platform::GlowFilter> filter;  // set: renew the glowing things' filters
        bool sound = false;                          // play the glow's sound
    };
    // One frame of the pulse.
    Frame step();
    void reset() { frame_ = height_ = 0; }

    // The frame of the current cycle (0 to cycle) and the height after it.
    int frame() const { return frame_; }
    int height() const { return height_; }

private:
    platform::GlowFilter filterAt(int height) const;

    GlowLook look_;
    int cycle_;
    int renewEvery_;
    int soundAtHeight_;
    int frame_ = 0;
    int height_ = 0;
};

}  // namespace activities
