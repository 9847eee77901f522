#pragma once
// A finger's reachable point found the plain way: the live hit test at the
// centre, then at every point of the widening grid, with no shortcut. What
// HitSnapshot::reachablePoint must answer to the bit.

#include <optional>

#include "platform/pointer_input.hpp"
#include "platform/stage.hpp"

namespace testreach {

inline std::optional<platform::Point> plainReachablePoint(const platform::PointerInput& pointer,
                                                          const platform::Node& node) {
    using platform::Point;
    if (!node.onStage()) return std::nullopt;
    for (const platform::Node* a = &node; a; a = a->parent())
        if (!a->visible) return std::nullopt;
    platform::Rect b = node.stageBounds();
    if (b.empty()) return std::nullopt;
    platform::Rect stageRect{0, 0, platform::Stage::kWidth, platform::Stage::kHeight};
    std::optional<Point> onDescendant;
    auto consider = [&](Point p) {
        if (!stageRect.contains(p)) return false;
        platform::Node* t = pointer.hitTest(p);
        if (t == &node) return true;
        if (!onDescendant && t && node.contains(t)) onDescendant = p;
        return false;
    };
    if (consider(b.centre())) return b.centre();
    for (int n : {3, 7, 15, 31})
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                Point p{b.x + b.width * (i + 0.5) / n, b.y + b.height * (j + 0.5) / n};
                if (consider(p)) return p;
            }
    return onDescendant;
}

}  // namespace testreach
