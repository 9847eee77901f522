/*
 * Walks the children once and turns each frame span into at most one entry per list; the ascending
 * walk keeps every list in art order.
 */
#include "platform/timeline_steps.hpp"

namespace platform {

TimelineSteps TimelineSteps::of(const ArtClass& art) {
    TimelineSteps s;
    const int total = art.totalFrames;
    if (total < 2) return s;
    s.entering.resize(static_cast<std::size_t>(total) + 1);
    s.leaving.resize(static_cast<std::size_t>(total) + 1);
    for (std::size_t i = 0; i < art.children.size(); ++i) {
        const int first = art.children[i].firstFrame, last = art.children[i].lastFrame;
        if (first > last) continue;  // never on any frame
        const auto index = static_cast<std::uint32_t>(i);
        if (first >= 2 && first <= total) s.entering[static_cast<std::size_t>(first)].push_back(index);
        if (last + 1 >= 2 && last + 1 <= total) s.leaving[static_cast<std::size_t>(last + 1)].push_back(index);
        // With 10 frames, a span of 3 to 10 is entered at 3, has no leaving step (11 is past the
        // end) and goes into wrapLeaving.
        const bool onFirst = first <= 1 && last >= 1, onLast = first <= total && last >= total;
        if (onLast && !onFirst) s.wrapLeaving.push_back(index);
        if (onFirst && !onLast) s.wrapEntering.push_back(index);
    }
    return s;
}

}  // namespace platform
