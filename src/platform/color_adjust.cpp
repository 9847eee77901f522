/*
 * Turns brightness, contrast, saturation and hue settings into one 4x5 colour matrix and puts it
 * on a node as a filter. Each setting becomes a 5x5 matrix, so that offsets compose by plain
 * multiplication along with the scales.
 */
#include "platform/color_adjust.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/filters.hpp"
#include "platform/node.hpp"

namespace platform {

namespace {

// A 5x5 matrix (the colour matrix with a fixed last row) for composing.
using M5 = std::array<double, 25>;

M5 identity() {
    M5 m{};
    for (int i = 0; i < 5; ++i) m[i * 5 + i] = 1;
    return m;
}

// a after b: the colour goes through b first.
M5 after(const M5& a, const M5& b) {
    M5 r{};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) {
            double s = 0;
            for (int k = 0; k < 5; ++k) s += a[i * 5 + k] * b[k * 5 + j];
            r[i * 5 + j] = s;
        }
    return r;
}

// Lifts a row-major 3x3 and one shared offset into the 5x5 form; the alpha row and column stay
// identity, so alpha passes through unchanged.
M5 rgb(const std::array<double, 9>& m, double offset) {
    M5 r = identity();
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) r[i * 5 + j] = m[i * 3 + j];
        r[i * 5 + 4] = offset;
    }
    return r;
}

// Luminance weights of the usual hue and saturation matrices.
constexpr double kLumR = 0.3086;
constexpr double kLumG = 0.6094;
constexpr double kLumB = 0.0820;

M5 brightnessMatrix(double b) { return rgb({1, 0, 0, 0, 1, 0, 0, 0, 1}, b / 100.0 * 255.0); }

M5 contrastMatrix(double c) {
    // -100 flattens every colour to mid grey, 100 doubles the spread.
    const double s = 1 + c / 100.0;
    // The offset keeps 128 fixed: c = 50 gives s = 1.5 and offset -64, so 128 becomes 192 - 64 =
    // 128.
    return rgb({s, 0, 0, 0, s, 0, 0, 0, s}, 128.0 * (1 - s));
}

M5 saturationMatrix(double v) {
    const double s = 1 + v / 100.0;
    // The weights sum to 1, so each row sums to i + s = 1 and greys keep their value.
    const double i = 1 - s;
    return rgb({i * kLumR + s, i * kLumG, i * kLumB,
                i * kLumR, i * kLumG + s, i * kLumB,
                i * kLumR, i * kLumG, i * kLumB + s},
               0);
}

M5 hueMatrix(double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    // At 0 degrees this is the identity; the sine terms of each row sum to 0, so greys survive any
    // angle.
    return rgb({kLumR + c * (1 - kLumR) + s * -kLumR, kLumG + c * -kLumG + s * -kLumG, kLumB + c * -kLumB + s * (1 - kLumB),
                kLumR + c * -kLumR + s * 0.143, kLumG + c * (1 - kLumG) + s * 0.140, kLumB + c * -kLumB + s * -0.283,
                kLumR + c * -kLumR + s * -(1 - kLumR), kLumG + c * -kLumG + s * kLumG, kLumB + c * (1 - kLumB) + s * kLumB},
               0);
}

}  // namespace

std::array<double, 20> adjustColorMatrix(const ColorAdjust& adjust) {
    const double b = std::clamp(adjust.brightness, -100.0, 100.0);
    const double c = std::clamp(adjust.contrast, -100.0, 100.0);
    const double s = std::clamp(adjust.saturation, -100.0, 100.0);
    const double h = std::clamp(adjust.hue, -180.0, 180.0);
    // The innermost applies first, and order matters: brightness 20 adds 51, which contrast 50
    // then scales to 76.5.
    const M5 m = after(hueMatrix(h), after(saturationMatrix(s), after(contrastMatrix(c), brightnessMatrix(b))));
    std::array<double, 20> out{};
    // The dropped fifth row is still 0 0 0 0 1.
    std::copy(m.begin(), m.begin() + 20, out.begin());
    // Rounding noise of the trigonometry would read as a tint.
    for (double& v : out)
        if (std::abs(v) < 1e-12) v = 0;
    return out;
}

void setAdjustColor(Node& clip, double brightness, double contrast, double saturation, double hue) {
    ColorMatrixFilter f;
    f.matrix = adjustColorMatrix({brightness, contrast, saturation, hue});
    // Replaces the whole filter list, so repeated calls do not stack.
    clip.filters = {f};
}

void removeAdjustColor(Node& clip) { clip.filters.clear(); }

}  // namespace platform
