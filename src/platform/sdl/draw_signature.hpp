#pragma once
// A fingerprint of a draw list: two lists with the same fingerprint paint
// the same picture, so the window paints again only when it changed and an
// idle screen costs next to nothing.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/draw_list.hpp"

namespace platform {

// A frame counts only where `frameShows` says the picture follows it (a
// clip that loops frames of one picture, a bar fill playing on, paints
// nothing new); without it, every frame counts.
std::uint64_t drawSignature(const std::vector<DrawItem>& items,
                            const std::function<bool(const DrawItem&)>& frameShows = {});

}  // namespace platform
