#pragma once
// Exact fit: the 800 by 480 stage is stretched over the whole window, x and y
// scaled independently (no letterbox bars, the picture may look squashed).
// Drawing and the pointer use the same mapping, so a tap lands where the
// player sees the thing.

#include "platform/geometry.hpp"
#include "platform/stage.hpp"

namespace platform {

struct StageFit {
    double scaleX = 1;
    double scaleY = 1;

    // `width` by `height` in the units of the positions to be mapped (window
    // points for the mouse, pixels for drawing). An empty area maps as 1:1.
    static StageFit of(double width, double height) {
        StageFit f;
        if (width > 0) f.scaleX = width / Stage::kWidth;
        if (height > 0) f.scaleY = height / Stage::kHeight;
        return f;
    }

    Point toStage(Point window) const { return {window.x / scaleX, window.y / scaleY}; }
    Point toWindow(Point stage) const { return {stage.x * scaleX, stage.y * scaleY}; }
};

}  // namespace platform
