#pragma once
// Turns SDL's events into what the runtime hears, the same things the
// headless driver delivers: pointer press, release and move in stage points
// (from the mouse, or from the first finger on a touch screen), the back key
// (Escape, or the device's back key), background and foreground notices, and
// quitting. Each delivery is one handler followed by a safe point.

#include <SDL.h>

#include <functional>
#include <optional>

#include "platform/runtime.hpp"
#include "platform/sdl/stage_fit.hpp"
#include "platform/services/lifecycle.hpp"

namespace platform {

class WindowInput {
public:
    enum class Outcome { Nothing, Redraw, Quit };
    using NoticeSink = std::function<void(LifecycleNotice)>;

    WindowInput(Runtime& rt, NoticeSink notices);

    // The window's size in the units of mouse positions (window points).
    void setWindowSize(int width, int height) { fit_ = StageFit::of(width, height); }
    const StageFit& fit() const { return fit_; }

    Outcome handle(const SDL_Event& e);
    // Moves arrive in floods; only the latest one before anything else
    // happens is delivered. The loop calls this after each batch of events.
    void flushMove();

private:
    void pointer(void (PointerInput::*action)(double, double), Point stagePoint);
    void notice(LifecycleNotice n);
    Outcome windowEvent(const SDL_WindowEvent& w);

    Runtime& rt_;
    NoticeSink notices_;
    StageFit fit_;
    std::optional<Point> pendingMove_;
    std::optional<SDL_FingerID> finger_;  // the finger that acts as the pointer
    // The first change is always told; after that only changes are.
    std::optional<LifecycleNotice> lastNotice_;
};

}  // namespace platform
