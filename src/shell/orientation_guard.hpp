#pragma once
// Keeps the game in landscape on devices that would turn it: held wider than
// tall and turned to the left or right, a turn to upright or upside down is
// refused; every other change (left to right among them) goes ahead.

#include <string_view>

namespace shell {

namespace orientation {
inline constexpr std::string_view kDefault = "default";  // upright
inline constexpr std::string_view kRotatedLeft = "rotatedLeft";
inline constexpr std::string_view kRotatedRight = "rotatedRight";
inline constexpr std::string_view kUpsideDown = "upsideDown";
}  // namespace orientation

bool refusesOrientationChange(double stageWidth, double stageHeight, std::string_view current,
                              std::string_view after);

}  // namespace shell
