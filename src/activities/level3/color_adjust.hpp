#pragma once
// The colour-adjust tint of the bathroom level: brightness, contrast and
// saturation (each -100 to 100) and hue (degrees, -180 to 180) turned into
// one 4x5 colour matrix, which becomes a clip's whole filter list. The soap
// foam and the sponge foam are coloured this way.

#include <array>

namespace platform {
class Node;
}

namespace activities::level3 {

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
void setAdjustColor(platform::Node& clip, double brightness, double contrast, double saturation, double hue);
// An empty filter list.
void removeAdjustColor(platform::Node& clip);

}  // namespace activities::level3
