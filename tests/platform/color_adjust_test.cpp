// The colour-adjust tint: the matrix each setting gives.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "platform/color_adjust.hpp"
#include "platform/clip.hpp"

using platform::adjustColorMatrix;
using platform::ColorAdjust;

namespace {

using Matrix = std::array<double, 20>;

// The matrix is stored row by row, four rows of five: at(m, 3, 3) is element 18. The fifth column
// is an offset added to the channel.
double at(const Matrix& m, int row, int col) { return m[row * 5 + col]; }

// A colour through the matrix (r, g, b in 0..255, alpha 255).
std::array<double, 3> apply(const Matrix& m, double r, double g, double b) {
    // The result is not clamped to 0..255, which lets the cases below expect values such as 275.
    std::array<double, 3> out{};
    for (int i = 0; i < 3; ++i) out[i] = at(m, i, 0) * r + at(m, i, 1) * g + at(m, i, 2) * b + at(m, i, 3) * 255 + at(m, i, 4);
    return out;
}

struct Case {
    const char* what;
    // The four numbers are brightness, contrast, saturation and hue, in that order.
    ColorAdjust adjust;
    std::array<double, 3> in;
    std::array<double, 3> out;
};

TEST(ColorAdjust, EachSettingMovesColoursAsItsNameSays) {
    // Contrast works on the distance from 128: at 100 it doubles, so 138 becomes 128 + 2 * 10 =
    // 148, and at -100 it is zero. Brightness -50 takes off 127.5, which leaves 72.5 of 200. A
    // brightness of 300 gives the same lift as 100.
    const Case cases[] = {
        {"all zero keeps every colour", {0, 0, 0, 0}, {200, 30, 90}, {200, 30, 90}},
        {"full brightness lifts by 255", {100, 0, 0, 0}, {0, 10, 20}, {255, 265, 275}},
        {"brightness -50 darkens by half of 255", {-50, 0, 0, 0}, {200, 200, 200}, {72.5, 72.5, 72.5}},
        {"contrast -100 flattens to mid grey", {0, -100, 0, 0}, {255, 0, 40}, {128, 128, 128}},
        {"contrast 100 doubles the spread about mid grey", {0, 100, 0, 0}, {138, 118, 128}, {148, 108, 128}},
        {"saturation -100 turns a colour grey", {0, 0, -100, 0}, {255, 0, 0}, {78.69, 78.69, 78.69}},
        {"any hue leaves grey grey", {0, 0, 0, 147}, {90, 90, 90}, {90, 90, 90}},
        {"out-of-range values clamp", {300, 0, 0, 0}, {0, 0, 0}, {255, 255, 255}},
    };
    for (const auto& c : cases) {
        auto got = apply(adjustColorMatrix(c.adjust), c.in[0], c.in[1], c.in[2]);
        // The tolerance leaves room for expected values written with two decimals, such as 78.69.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], c.out[i], 0.01) << c.what << " channel " << i;
    }
}

TEST(ColorAdjust, HueTurnsColoursAndAlphaIsNeverTouched) {
    const Matrix m = adjustColorMatrix({0, 0, 0, 180});
    auto red = apply(m, 255, 0, 0);
    // Only the order of the two channels is checked, so the exact hue weights may change without
    // breaking this.
    EXPECT_LT(red[0], red[1]) << "half a turn takes red towards cyan";
    // The alpha row has to be exactly 0, 0, 0, 1, 0, which passes alpha through unchanged.
    for (int c = 0; c < 5; ++c) EXPECT_EQ(at(m, 3, c), c == 3 ? 1 : 0);
}

TEST(ColorAdjust, TheTintReplacesWhateverFilterTheClipHad) {
    platform::Clip clip;
    // Two filters, so that replacing only the first or adding a third would be noticed.
    clip.filters = {platform::GlowFilter{}, platform::GlowFilter{}};
    platform::setAdjustColor(clip, 0, 0, 52, 147);
    ASSERT_EQ(clip.filters.size(), 1u);
    const auto* f = std::get_if<platform::ColorMatrixFilter>(&clip.filters[0]);
    // std::get_if gives null when the variant holds another kind of filter, so this comes before
    // the matrix is read.
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->matrix, adjustColorMatrix({0, 0, 52, 147}));
    // Taking the tint off leaves no filters; the glows it replaced do not come back.
    platform::removeAdjustColor(clip);
    EXPECT_TRUE(clip.filters.empty());
}

}  // namespace
