#pragma once
// The bathroom's pass counters as frame-script actions. Several clips share
// one counter of the step; a clip that reaches its own count resets it for
// all of them.

#include <utility>
#include <vector>

#include "platform/frame_script.hpp"

namespace activities::level3 {

// One pass more; when the count equals `count` exactly it goes back to 0
// and `onDone` runs (a counter already past it never matches again).
template <class Owner>
platform::ScriptAction countTo(int depth, int Owner::*counter, int count, std::vector<platform::ScriptAction> onDone) {
    return [depth, counter, count, onDone = std::move(onDone)](platform::Clip& c) {
        auto* o = c.ancestorAs<Owner>(depth);
        if (!o) return;
        o->*counter += 1;
        if (o->*counter != count) return;
        o->*counter = 0;
        for (auto& a : onDone) a(c);
    };
}

}  // namespace activities::level3
