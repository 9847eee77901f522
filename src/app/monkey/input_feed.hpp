#pragma once
// How the monkey's input reaches the game. Without a feed it goes straight
// into the runtime, as the headless driver delivers it. A feed can take it
// the long way instead: through a window's event queue, as a finger's
// touches, with the window drawing the game after every event and keeping
// rules of its own (window_monkey.hpp).

#include <string>

#include "app/driver/session.hpp"
#include "platform/geometry.hpp"
#include "platform/services/lifecycle.hpp"

namespace app::monkey {

class InputFeed {
public:
    virtual ~InputFeed() = default;

    // A fresh game runs in `session`; the input goes to it from now on.
    virtual void attach(Session& session) = 0;

    // Stage points. A move while no finger is down passes the pointer over
    // the game (a carried thing follows it).
    virtual void press(platform::Point p) = 0;
    virtual void move(platform::Point p) = 0;
    virtual void release(platform::Point p) = 0;
    virtual void back() = 0;
    virtual void lifecycle(platform::LifecycleNotice notice) = 0;

    // After each event: draws the game and says which of the feed's own
    // rules broke and how, or "" when none did.
    virtual std::string afterEvent(long event) = 0;
    // Lines for the monkey's report.
    virtual std::string describe() const = 0;
};

}  // namespace app::monkey
