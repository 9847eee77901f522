#pragma once
// Filters are readable node state: the renderer draws a glow as an outline,
// and tests read the values the game set.

#include <array>
#include <cstdint>
#include <variant>
#include <vector>

namespace platform {

struct GlowFilter {
    std::uint32_t color = 0xFF0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;
    bool inner = false;
    bool knockout = false;
};

// A 4x5 colour matrix, rows for red, green, blue and alpha.
struct ColorMatrixFilter {
    std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
};

using Filter = std::variant<GlowFilter, ColorMatrixFilter>;
using FilterList = std::vector<Filter>;

}  // namespace platform
