#include "activities/engine/glow_pulse.hpp"

namespace activities {

platform::GlowFilter GlowPulse::filter() const {
    platform::GlowFilter g;
    g.color = 0xFFFF00;
    g.alpha = 1;
    g.blurX = g.blurY = glowCntI / 2.0 * spread + 7;
    g.strength = glowCntI / 2.0 * spread;
    g.quality = 3;
    return g;
}

GlowPulse::Frame GlowPulse::step() {
    Frame out;
    ++glowCnt;
    if (glowCnt <= timeToBlink / 2) {
        ++glowCntI;
        out.sound = glowCntI == 8;
        if (glowCntI % freq == 0) out.filter = filter();
    } else if (glowCnt <= timeToBlink) {
        --glowCntI;
        if (glowCntI % freq == 0) out.filter = filter();
        if (glowCnt == timeToBlink) reset();
    } else {
        reset();
    }
    return out;
}

}  // namespace activities
