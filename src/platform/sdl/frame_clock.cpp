/*
 * Keeps one absolute deadline, which due() moves on by a frame for each tick it counts; a frame
 * time that is not finite and positive becomes 1000/30 ms, so that loop can't stand still.
 */
#include "platform/sdl/frame_clock.hpp"

#include <cmath>

namespace platform {

namespace {

double sane(double frameMs) { return std::isfinite(frameMs) && frameMs > 0 ? frameMs : 1000.0 / 30; }

}  // namespace

FrameClock::FrameClock(double nowMs, double frameMs) : frameMs_(sane(frameMs)) { next_ = nowMs + frameMs_; }

int FrameClock::due(double nowMs, double frameMs) {
    frameMs = sane(frameMs);
    if (frameMs != frameMs_) {
        // next_ - frameMs_ is the last tick's time: a deadline of 140 with 40 ms frames becomes
        // 120 when frames change to 20 ms.
        next_ = next_ - frameMs_ + frameMs;
        frameMs_ = frameMs;
    }
    int ticks = 0;
    while (nowMs >= next_ && ticks < kMaxCatchUp) {
        ++ticks;
        next_ += frameMs_;
    }
    // Still behind after catching up: drop the rest of the backlog.
    if (nowMs >= next_) next_ = nowMs + frameMs_;
    return ticks;
}

double FrameClock::msUntilNext(double nowMs) const { return nowMs >= next_ ? 0 : next_ - nowMs; }

void FrameClock::restart(double nowMs) { next_ = nowMs + frameMs_; }

}  // namespace platform
