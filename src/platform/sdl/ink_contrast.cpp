/*
 * Weighs each colour's channels into a luminance and compares two colours by ratio, which
 * outlineFor() uses to pick an ink, dark on a tie.
 */
#include "platform/sdl/ink_contrast.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

double channel(std::uint32_t c) {
    double s = (c & 0xFF) / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

double luminance(std::uint32_t rgb) {
    return 0.2126 * channel(rgb >> 16) + 0.7152 * channel(rgb >> 8) + 0.0722 * channel(rgb);
}

}  // namespace

double contrastRatio(std::uint32_t a, std::uint32_t b) {
    double la = luminance(a), lb = luminance(b);
    // The 0.05 keeps black from dividing by zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::uint32_t outlineFor(std::uint32_t fill) {
    return contrastRatio(fill, kDarkInk) >= contrastRatio(fill, kLightInk) ? kDarkInk : kLightInk;
}

}  // namespace platform
