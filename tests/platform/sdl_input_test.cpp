// What the window hands the runtime: mouse and touch as stage points under
// exact fit, the back key, and background/foreground notices, built from
// SDL events as SDL would deliver them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/runtime.hpp"
#include "platform/sdl/window_input.hpp"

using namespace platform;

namespace {

// Small builders fill in SDL events, the fixture passes them to WindowInput::handle(), and
// listeners on the stage write what arrives into a log as text. Mouse and finger positions come
// out as points on the 800 by 480 stage, each axis scaled by itself. Moves are held back until a
// press, a release or flushMove() sends them on, so the tests expect a move entry ahead of those.
// Lifecycle notices go into the same log, and take() returns the log and leaves it empty for the
// next step.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives touch positions as fractions of the window from 0 to 1, not as pixels like the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Only the scancode is filled in, so the input has to recognise keys by that and not by the key
// symbol.
SDL_Event key(SDL_Scancode code, bool repeat = false, Uint32 type = SDL_KEYDOWN) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

// For a size change the two numbers are the new width and height; the other window events here
// leave them at 0.
SDL_Event window(Uint8 what, int a = 0, int b = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = a;
    e.window.data2 = b;
    return e;
}

SDL_Event app(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// Rounds to hundredths first, so a result such as 479.99999 prints as "480" and the texts can be
// compared exactly.
std::string fmt(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", std::round(v * 100) / 100);
    return buf;
}

struct WindowInputEvents : ::testing::Test {
    Runtime rt;
    std::vector<std::string> log;
    // Declared after the runtime and the log because it is built with the one and its callback
    // writes to the other; members are set up in the order they are declared.
    WindowInput input{rt, [this](LifecycleNotice n) {
                          log.push_back(n == LifecycleNotice::Foreground ? "foreground" : "background");
                      }};

    WindowInputEvents() {
        auto listen = [this](EventType t, const char* tag) {
            // The event type is part of the key, so the three listeners on the same stage stay
            // apart.
            rt.stage().addEventListener(t, ListenerKey::tagged(this, static_cast<int>(t)), [this, tag](Event& e) {
                log.push_back(std::string(tag) + " " + fmt(e.stageX) + "," + fmt(e.stageY));
            });
        };
        listen(EventType::MouseDown, "down");
        listen(EventType::MouseUp, "up");
        listen(EventType::MouseMove, "move");
        rt.stage().addEventListener(EventType::KeyBack, ListenerKey::tagged(this, 99), [this](Event& e) {
            e.preventDefault();
            log.push_back("back");
        });
        // Positions are scaled by this size, so it must be set before the first event. With it, x
        // is multiplied by 0.8 and y by 480/700.
        input.setWindowSize(1000, 700);
    }
    std::vector<std::string> take() { return std::exchange(log, {}); }
};

TEST_F(WindowInputEvents, TheMouseIsMappedBackToStagePointsWithSeparateScales) {
    struct Case {
        int x, y;
        const char* stage;
    };
    // For example, (750, 420) gives 750 * 800 / 1000 = 600 and 420 * 480 / 700 = 288. One shared
    // scale would get one of the axes wrong.
    const Case cases[] = {{0, 0, "0,0"}, {1000, 700, "800,480"}, {750, 420, "600,288"}, {125, 350, "100,240"}};
    for (const auto& c : cases) {
        input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, c.x, c.y));
        input.handle(mouseButton(SDL_MOUSEBUTTONUP, c.x, c.y));
        auto got = take();
        ASSERT_EQ(got.size(), 3u) << c.stage;  // the move there, the press, the release
        EXPECT_EQ(got[1], std::string("down ") + c.stage);
        EXPECT_EQ(got[2], std::string("up ") + c.stage);
    }
    // After a resize the same window point is another stage point.
    EXPECT_EQ(input.handle(window(SDL_WINDOWEVENT_SIZE_CHANGED, 400, 960)), WindowInput::Outcome::Redraw);
    // The window is now 400 by 960, so 200 * 800 / 400 = 400 and 480 * 480 / 960 = 240.
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 200, 480));
    EXPECT_EQ(take().back(), "down 400,240");
}

TEST_F(WindowInputEvents, OtherButtonsAndMouseEventsMadeFromTouchAreIgnored) {
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT));
    // SDL can make mouse events out of touches and marks them with this id. Taking them too would
    // count each touch twice.
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));
    input.handle(mouseMotion(20, 20, SDL_TOUCH_MOUSEID));
    // Sends on any move still held back, so an ignored motion cannot hide by merely waiting.
    input.flushMove();
    EXPECT_TRUE(take().empty());
}

TEST_F(WindowInputEvents, MovesAreFoldedIntoTheLatestBeforeAPress) {
    input.handle(mouseMotion(100, 100));
    input.handle(mouseMotion(200, 200));
    input.handle(mouseMotion(500, 350));
    EXPECT_TRUE(log.empty());
    // The press first sends the newest of the three moves, so the stage knows the pointer's place
    // before the button goes down.
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 500, 350));
    EXPECT_EQ(take(), (std::vector<std::string>{"move 400,240", "down 400,240"}));
    input.handle(mouseMotion(0, 0));
    input.flushMove();
    EXPECT_EQ(take(), (std::vector<std::string>{"move 0,0"}));
}

TEST_F(WindowInputEvents, TheFirstFingerIsThePointerAndOthersRest) {
    // 0.5 * 800 = 400 and 0.25 * 480 = 120. Finger 7 now owns the pointer until it lifts, and all
    // that finger 8 does meanwhile is dropped.
    input.handle(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    input.handle(finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));  // a second finger
    input.handle(finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f));
    // Held back like a mouse move; it shows up only just before the release of the same finger.
    input.handle(finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f));
    input.handle(finger(SDL_FINGERUP, 8, 0.1f, 0.1f));
    input.handle(finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
    EXPECT_EQ(take(), (std::vector<std::string>{"move 400,120", "down 400,120", "move 200,240", "up 200,240"}));
    input.handle(finger(SDL_FINGERDOWN, 8, 0.0f, 0.0f));  // any finger may start the next touch
    EXPECT_EQ(take().back(), "down 0,0");
}

TEST_F(WindowInputEvents, EscapeAndTheDeviceBackKeyAreTheBackKeyOncePerPress) {
    input.handle(key(SDL_SCANCODE_ESCAPE));
    // Neither the repeat nor the later key-up may count, so this whole press gives one "back".
    input.handle(key(SDL_SCANCODE_ESCAPE, true));  // held down
    input.handle(key(SDL_SCANCODE_ESCAPE, false, SDL_KEYUP));
    input.handle(key(SDL_SCANCODE_AC_BACK));
    input.handle(key(SDL_SCANCODE_SPACE));
    EXPECT_EQ(take(), (std::vector<std::string>{"back", "back"}));
}

TEST_F(WindowInputEvents, FocusMinimiseAndAppEventsBecomeOneNoticePerChange) {
    // Eight events make five notices, because one that confirms the present state is swallowed:
    // minimised after focus lost, focus gained after restored, and the second of the two app
    // background events. The very first focus does give a notice.
    const SDL_Event events[] = {
        window(SDL_WINDOWEVENT_FOCUS_GAINED),       window(SDL_WINDOWEVENT_FOCUS_LOST),
        window(SDL_WINDOWEVENT_MINIMIZED),          window(SDL_WINDOWEVENT_RESTORED),
        window(SDL_WINDOWEVENT_FOCUS_GAINED),       app(SDL_APP_WILLENTERBACKGROUND),
        app(SDL_APP_DIDENTERBACKGROUND),            app(SDL_APP_DIDENTERFOREGROUND),
    };
    for (const auto& e : events) input.handle(e);
    EXPECT_EQ(take(), (std::vector<std::string>{"foreground", "background", "foreground", "background", "foreground"}));
}

TEST_F(WindowInputEvents, QuittingEndsTheLoop) {
    // handle() only returns the outcome; ending the loop is up to its caller. The close button and
    // the system's terminating notice must give the same answer.
    EXPECT_EQ(input.handle(app(SDL_QUIT)), WindowInput::Outcome::Quit);
    EXPECT_EQ(input.handle(window(SDL_WINDOWEVENT_CLOSE)), WindowInput::Outcome::Quit);
    EXPECT_EQ(input.handle(app(SDL_APP_TERMINATING)), WindowInput::Outcome::Quit);
}

}  // namespace
