#pragma once
// What a level's controller asks of the activity in its slot. Every
// activity (the shared activity engine's steps) derives from this: the
// controller makes it by class name from the level's file, clears the
// level's isLevelUp, attaches it on top, sets "game" and calls init(). When
// it takes the activity away it stops every clip in it, removes its children,
// stops the level's sounds and calls removeListeners() before detaching it.

#include <string>

#include "platform/clip.hpp"

namespace level {

class LevelController;
struct LevelBoard;

class LevelActivity : public platform::Clip {
public:
    // Called once, right after the activity is attached to its controller.
    virtual void init() {}
    // Drops every subscription the activity made.
    virtual void removeListeners() {}
    // The back key while the level state is "popup": close the open panel.
    virtual void removePopup() {}
    // The text the controller's updateScore writes the coin total into:
    // by default the child text txtDiamonds of the counter diamondMc.
    virtual platform::TextField* coinText() const;

    // The controller this activity is attached to, if any.
    LevelController* controller() const;
};

}  // namespace level
