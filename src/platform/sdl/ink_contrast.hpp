#pragma once
// Legible words: every word the game writes has an outline, and the outline
// is whichever of black and white stands further from the word's own
// colour, so the word reads at 4.5:1 or better whatever lies behind it.

#include <cstdint>

namespace platform {

// The contrast ratio of two 0xRRGGBB colours as the web's accessibility
// guidelines measure it: 1 (same) to 21 (black on white).
double contrastRatio(std::uint32_t a, std::uint32_t b);

inline constexpr std::uint32_t kDarkInk = 0x000000;
inline constexpr std::uint32_t kLightInk = 0xFFFFFF;

// The outline for words in `fill`.
std::uint32_t outlineFor(std::uint32_t fill);

}  // namespace platform
