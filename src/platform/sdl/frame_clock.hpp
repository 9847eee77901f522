#pragma once
// Keeps the window loop on the stage's frame rate. Deadlines advance by whole
// frame times from the first one, so waking a little late never makes the
// game slower over a minute; one tick runs per deadline that has passed, never
// more. After a stall (a dragged window, a modal box) only a few missed ticks
// are made up, then the clock starts afresh from now, so the game does not
// race through a burst of frames.

namespace platform {

class FrameClock {
public:
    static constexpr int kMaxCatchUp = 3;

    FrameClock(double nowMs, double frameMs);

    // How many ticks to run now (0..kMaxCatchUp). A changed frame time takes
    // effect from the last tick on.
    int due(double nowMs, double frameMs);
    // Milliseconds until the next tick is due (0 when it already is).
    double msUntilNext(double nowMs) const;
    // Starts counting from now, forgetting missed ticks.
    void restart(double nowMs);

    double nextDeadline() const { return next_; }

private:
    double next_;
    double frameMs_;
};

}  // namespace platform
