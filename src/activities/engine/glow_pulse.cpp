#include "activities/engine/glow_pulse.hpp"

namespace activities {

std::optional<platform::GlowFilter> GlowPulse::step() {
    ++frame_;
    if (frame_ <= cycle_ / 2) {
        ++height_;
    } else {
        --height_;
        if (frame_ >= cycle_) frame_ = height_ = 0;
    }
    if (renewEvery_ <= 0 || height_ % renewEvery_ != 0) return std::nullopt;
    return filterAt(height_);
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
