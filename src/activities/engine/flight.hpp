#pragma once
// A copy that flies from where a thing was taken to where it goes (a rack's
// good into the trolley). It rides on the step's snap-back tweens, so the
// press handler ignores taps while it flies, as it does during a snap-back.

#include <functional>

#include "platform/geometry.hpp"

namespace platform {
class Clip;
}

namespace activities {

class ActivityStep;

// Moves `copy` from `from` to `to` (the step's coordinates) in `seconds`
// with a regular ease-out; `landed` runs when the x tween ends, unless the
// step has gone by then. Without a runtime the copy lands at once.
void flyTo(ActivityStep& step, platform::Clip& copy, platform::Point from, platform::Point to, double seconds,
           std::function<void(ActivityStep&)> landed);

}  // namespace activities
