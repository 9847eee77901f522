/*
 * Translates SDL events into pointer actions, back presses and lifecycle notices, and tells the
 * caller whether to redraw, quit or do nothing. Mouse and finger positions both end up in stage
 * coordinates. Moves are not delivered as they arrive: the newest one waits in pendingMove_ until
 * flushMove() sends it, which handle() does ahead of any other kind of event. After a run of moves
 * with no other event, the caller has to flush for the last one to arrive.
 */
#include "platform/sdl/window_input.hpp"

namespace platform {

WindowInput::WindowInput(Runtime& rt, NoticeSink notices) : rt_(rt), notices_(std::move(notices)) {}

// Takes the action as a member pointer so that move, press and release share one path, each
// followed by a safe point.
void WindowInput::pointer(void (PointerInput::*action)(double, double), Point p) {
    (rt_.pointer().*action)(p.x, p.y);
    rt_.safePoint();
}

void WindowInput::flushMove() {
    if (!pendingMove_) return;
    Point p = *pendingMove_;
    // Emptied before delivery, so a flush made during the call finds nothing to send twice.
    pendingMove_.reset();
    pointer(&PointerInput::move, p);
}

void WindowInput::notice(LifecycleNotice n) {
    if (lastNotice_ == n) return;  // focus lost and then minimised is one trip away
    // Recorded even when there is no sink. Only a change gets past the test above, so minimised
    // after focus lost sends nothing, and restored plus focus gained gives one Foreground.
    lastNotice_ = n;
    if (notices_) notices_(n);
}

WindowInput::Outcome WindowInput::windowEvent(const SDL_WindowEvent& w) {
    switch (w.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            setWindowSize(w.data1, w.data2);
            return Outcome::Redraw;
        case SDL_WINDOWEVENT_EXPOSED:
            return Outcome::Redraw;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            notice(LifecycleNotice::Background);
            return Outcome::Nothing;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            notice(LifecycleNotice::Foreground);
            return Outcome::Redraw;
        case SDL_WINDOWEVENT_CLOSE:
            return Outcome::Quit;
        default:
            return Outcome::Nothing;
    }
}

WindowInput::Outcome WindowInput::handle(const SDL_Event& e) {
    // Everything but a move first delivers the move before it, so a press
    // lands after the finger got there.
    if (e.type != SDL_MOUSEMOTION && e.type != SDL_FINGERMOTION) flushMove();
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            return Outcome::Quit;
        case SDL_MOUSEMOTION:
            // Touch screens also send mouse events; the finger events speak.
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                pendingMove_ = fit_.toStage({double(e.motion.x), double(e.motion.y)});
            return Outcome::Nothing;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return Outcome::Nothing;
            pointer(e.type == SDL_MOUSEBUTTONDOWN ? &PointerInput::press : &PointerInput::release,
                    fit_.toStage({double(e.button.x), double(e.button.y)}));
            return Outcome::Nothing;
        case SDL_FINGERDOWN:
            // Later fingers are ignored until the first one lifts, even if they move or lift
            // before it.
            if (finger_) return Outcome::Nothing;  // one finger is the pointer; others rest
            finger_ = e.tfinger.fingerId;
            // SDL gives finger positions as fractions of the window, so they scale straight to the
            // stage without fit_: x = 0.5 is half of Stage::kWidth.
            pointer(&PointerInput::press, {e.tfinger.x * Stage::kWidth, e.tfinger.y * Stage::kHeight});
            return Outcome::Nothing;
        case SDL_FINGERMOTION:
            // An empty finger_ equals no id, so motion without an accepted press is dropped.
            if (finger_ == e.tfinger.fingerId)
                pendingMove_ = Point{e.tfinger.x * Stage::kWidth, e.tfinger.y * Stage::kHeight};
            return Outcome::Nothing;
        case SDL_FINGERUP:
            if (finger_ != e.tfinger.fingerId) return Outcome::Nothing;
            finger_.reset();
            // The last move has already gone out at the top of handle(), so the release comes
            // after it.
            pointer(&PointerInput::release, {e.tfinger.x * Stage::kWidth, e.tfinger.y * Stage::kHeight});
            return Outcome::Nothing;
        case SDL_KEYDOWN:
            // Key repeats are skipped, so holding the key down counts as one back press.
            if (!e.key.repeat &&
                (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK)) {
                rt_.backKey();
                rt_.safePoint();
            }
            return Outcome::Nothing;
        case SDL_APP_WILLENTERBACKGROUND:
        // Both events can come in one trip to the background; notice() drops the second.
        case SDL_APP_DIDENTERBACKGROUND:
            notice(LifecycleNotice::Background);
            return Outcome::Nothing;
        case SDL_APP_DIDENTERFOREGROUND:
            notice(LifecycleNotice::Foreground);
            return Outcome::Redraw;
        case SDL_WINDOWEVENT:
            return windowEvent(e.window);
        default:
            return Outcome::Nothing;
    }
}

}  // namespace platform
