#pragma once
// What a finger can reach, as the driver's looks ask it: one still picture of
// the stage, made at the first look after the game moved and shared by every
// look until it moves again (a tick, or a command that may change the stage).
// A `tree` asks it of every instance; an `until ... pointer=` once a tick.

#include <optional>

#include "platform/hit_snapshot.hpp"

namespace platform {
class Runtime;
}

namespace app {

class ReachProbe {
public:
    explicit ReachProbe(platform::Runtime& rt) : rt_(rt) {}

    const platform::HitSnapshot& stage();
    // The stage may have changed: the next look makes a new picture.
    void forget() { snapshot_.reset(); }

private:
    platform::Runtime& rt_;
    std::optional<platform::HitSnapshot> snapshot_;
    long madeAtTick_ = -1;
};

}  // namespace app
