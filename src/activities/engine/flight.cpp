/*
 * Puts the copy at its start at once, then either hands the trip to the step's fly or, with no
 * runtime, ends it and calls landed before returning.
 */
#include "activities/engine/flight.hpp"

#include "activities/engine/activity_step.hpp"
#include "platform/runtime.hpp"

namespace activities {

void flyTo(ActivityStep& step, platform::Clip& copy, platform::Point from, platform::Point to, double seconds,
           std::function<void(ActivityStep&)> landed) {
    copy.x = from.x;
    copy.y = from.y;
    platform::Runtime* rt = step.runtime();
    if (!rt) {
        copy.x = to.x;
        copy.y = to.y;
        if (landed) landed(step);
        return;
    }
    // The closure outlives this call, so it holds a ref and looks the step up again on landing.
    step.fly(copy, to, seconds, [self = step.ref(), landed = std::move(landed)] {
        if (auto* s = self.as<ActivityStep>(); s && landed) landed(*s);
    });
}

}  // namespace activities
