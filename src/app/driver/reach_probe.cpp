/*
 * Compares tick counts to tell when the kept picture is stale; a rebuild or forget() ends the one
 * handed out earlier.
 */
#include "app/driver/reach_probe.hpp"

#include "platform/runtime.hpp"

namespace app {

const platform::HitSnapshot& ReachProbe::stage() {
    if (!snapshot_ || madeAtTick_ != rt_.ticks()) {
        snapshot_.emplace(rt_.stage());
        madeAtTick_ = rt_.ticks();
    }
    return *snapshot_;
}

}  // namespace app
