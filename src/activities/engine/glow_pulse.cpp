/*
 * Counts frame and height together, one call a frame, and builds a filter only at some heights;
 * the cycle restarts by itself.
 */
#include "activities/engine/glow_pulse.hpp"

namespace activities {

GlowPulse::Frame GlowPulse::step() {
    Frame out;
    ++frame_;
    if (frame_ <= cycle_ / 2) {
        ++height_;
        out.sound = soundAtHeight_ > 0 && height_ == soundAtHeight_;
    } else {
        --height_;
        // An odd cycle falls one frame longer: a cycle of 5 reaches height -1, which the reset
        // turns to 0.
        if (frame_ >= cycle_) reset();
    }
    // With the defaults, filters come at heights 2, 4, 4, 2 and 0; the last follows the reset and
    // has strength 0.
    if (renewEvery_ > 0 && height_ % renewEvery_ == 0) out.filter = filterAt(height_);
    return out;
}

platform::GlowFilter GlowPulse::filterAt(int height) const {
    // The step keeps its fraction: a renewal step of 3 gives thirds.
    const double steps = static_cast<double>(height) / renewEvery_;
    platform::GlowFilter g;
    g.color = look_.color;
    g.alpha = 1;
    g.blurX = g.blurY = look_.blurAtRest + steps * look_.blurPerStep;
    g.strength = steps * look_.strengthPerStep;
    g.quality = look_.quality;
    g.inner = false;
    g.knockout = false;
    return g;
}

}  // namespace activities
