#pragma once
// The children each step of a class's play head changes, found once for the
// class: a clip that plays on into the next frame, or wraps from its last to
// its first, then touches only those, however many children stay.

#include <cstdint>
#include <vector>

#include "platform/art/art_model.hpp"

namespace platform {

struct TimelineSteps {
    // By the frame entered from the one before it (index 2 to the last):
    // the children placed from that frame, and those placed up to the frame
    // before. Art indices, ascending.
    std::vector<std::vector<std::uint32_t>> entering, leaving;
    // From the last frame back to the first.
    std::vector<std::uint32_t> wrapEntering, wrapLeaving;

    static TimelineSteps of(const ArtClass& art);
};

}  // namespace platform
