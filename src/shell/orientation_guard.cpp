/*
 * Judges a turn from plain values: at 800 by 480, "rotatedLeft" to "default" gives true and to
 * "rotatedRight" false; equal sides never refuse.
 */
#include "shell/orientation_guard.hpp"

namespace shell {

bool refusesOrientationChange(double stageWidth, double stageHeight, std::string_view current,
                              std::string_view after) {
    bool landscape = stageWidth > stageHeight;
    bool turnedSideways = current == orientation::kRotatedLeft || current == orientation::kRotatedRight;
    bool toPortrait = after == orientation::kDefault || after == orientation::kUpsideDown;
    return landscape && turnedSideways && toPortrait;
}

}  // namespace shell
