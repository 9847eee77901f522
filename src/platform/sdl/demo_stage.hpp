#pragma once
// What the window shows when it is started without a game: a few boxes that
// answer taps and one that turns, enough to see that drawing, the frame
// ticks and the pointer work.

#include "platform/runtime.hpp"

namespace platform {

void putDemoOnStage(Runtime& rt);

}  // namespace platform
