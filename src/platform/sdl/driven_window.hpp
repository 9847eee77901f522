#pragma once
// A window played by a program instead of a person (the monkey): each input
// becomes SDL events pushed on SDL's own queue (a finger's touches, a pointer
// passing over the stage while no finger is down, the Escape key, the window
// minimised and restored) and reaches the runtime through the window's input
// code; after every step the window draws the stage with the software
// renderer and keeps its rules: the drawing cache under its cap, no error
// logged by SDL, and memory flat from a quarter of the run on (until then
// the game's sounds and drawings are met for the first time, and each is
// kept once loaded). No SDL type shows here: the window module provides it.

#include <functional>
#include <memory>
#include <string>

#include "platform/geometry.hpp"
#include "platform/runtime.hpp"
#include "platform/services/lifecycle.hpp"
#include "platform/sound/sound_mixer.hpp"

namespace platform {

class DrivenWindow {
public:
    virtual ~DrivenWindow() = default;

    // The runtime the input goes to from now on; background and foreground
    // notices go to `notices`.
    virtual void attach(Runtime& rt, std::function<void(LifecycleNotice)> notices) = 0;
    // Stage points.
    virtual void press(Point p) = 0;
    virtual void move(Point p) = 0;
    virtual void release(Point p) = 0;
    virtual void back() = 0;
    virtual void lifecycle(LifecycleNotice notice) = 0;

    // Draws the stage; which rule broke and how, or "".
    virtual std::string afterEvent(long event) = 0;
    virtual std::string describe() const = 0;

    // SDL's mixer (on the dummy or disk audio driver in tests).
    virtual SoundMixer& sounds() = 0;
    // The events the run will have, for the memory rule.
    virtual void setRunLength(long events) = 0;

    // Resident memory allowed to grow from a quarter of the run on (no rule
    // in a sanitizer build).
    static constexpr long kGrowthAllowanceKb = 64 * 1024;
};

// An 800 by 480 window; null, saying why, where there is no display.
std::unique_ptr<DrivenWindow> openDrivenWindow(std::string* why);

}  // namespace platform
