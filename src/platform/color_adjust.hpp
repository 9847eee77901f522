#pragma once
// The colour-adjust tint: brightness, contrast and saturation (each -100 to
// 100) and hue (degrees, -180 to 180) turned into one 4x5 colour matrix,
// which becomes a node's whole filter list.

#include <array>

namespace platform {

class Node;

struct ColorAdjust {
    double brightness = 0;
    double contrast = 0;
    double saturation = 0;
    double hue = 0;
};

// Rows for red, green, blue and alpha; the fifth column is an offset in
// 0..255 units. Values outside their ranges are clamped first.
std::array<double, 20> adjustColorMatrix(const ColorAdjust& adjust);

// Tints the clip: its filter list becomes this one colour matrix, whatever
// it held before.
void setAdjustColor(Node& clip, double brightness, double contrast, double saturation, double hue);
// An empty filter list.
void removeAdjustColor(Node& clip);

}  // namespace platform
