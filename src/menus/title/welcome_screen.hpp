#pragma once
// The title screen: Pomsy, the button panel `welBtns` (Play, rate, settings
// drop-down with the music and effects toggles, instructions, credits,
// Facebook, more games) and `hitAll`, a tap area that closes the drop-down.
//
// A new title screen refuses every tap until its panel has shown its frame 1
// (whose script arms the screen); Play then works at once, every other
// button only while the panel is at rest (its current label "stop" or
// "end"). The first title screen of a run plays the intro; later ones start
// with Pomsy and the panel at "stop".

#include <string>

#include "platform/clip.hpp"

namespace menus {

class Welcome;

class WelcomeScreen : public platform::Clip {
public:
    void init();
    void removeListeners();
    void onClick(platform::Event& e);
    // The panel's frame 1: taps count from now on.
    void armButtons() { canClick = true; }

    bool canClick = false;
    std::string str;  // the instance name of the last tap

private:
    Welcome* module() const;
    platform::Clip& panel() const { return clip("welBtns"); }
    platform::Clip& settings() const { return panel().clip("BtnSetting"); }
    bool panelAtRest() const;
    void closeDropDown();
    void playSelection();
};

}  // namespace menus
