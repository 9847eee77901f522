#pragma once
// The title menu's three sub-screens. Each lies above the title screen while
// open; its Back (and the rate screen's No) puts the title screen back on
// top, re-initialised, and then removes the sub-screen, with the button
// sound. The device's back key only removes it (the module does that).

#include "platform/clip.hpp"

namespace menus {

class Welcome;

// Instructions: a picture and Back; answers presses.
class Instruction_Featherly : public platform::Clip {
public:
    void init();
    void onPress(platform::Event& e);

private:
    void stopListening();
};

// Credits: Back and three links (the maker's site, the two portals' home
// pages); answers presses. A link leaves the credits open and plays nothing.
class CreditScreen_Featherly : public platform::Clip {
public:
    void init();
    void onPress(platform::Event& e);

private:
    void stopListening();
};

// Rate: the two Yes buttons open this game's own page for the portal in
// force and leave the screen open; No and Back return. Answers taps.
class RateScreen_Featherly : public platform::Clip {
public:
    void init();
    void onTap(platform::Event& e);

private:
    void stopListening();
};

}  // namespace menus
