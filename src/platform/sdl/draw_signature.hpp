#pragma once
// A fingerprint of a draw list: two lists with the same fingerprint paint
// the same picture, so the window paints again only when it changed and an
// idle screen costs next to nothing.

#include <cstdint>
#include <vector>

#include "platform/draw_list.hpp"

namespace platform {

std::uint64_t drawSignature(const std::vector<DrawItem>& items);

}  // namespace platform
