#pragma once
// The timeline clips of the map whose frame scripts call the map screen
// back: the starter-bonus panel and its coin animation, Pomsy's walk clip
// and her speech poses (the greeting, the invitation and one hint for each
// level). Their tables are in map_clips.cpp, next to their code.

#include "platform/class_space.hpp"
#include "platform/clip.hpp"

namespace menus {

class Selection;
class SelectionScreen;

// The starter-bonus panel, made in code and played from frame 2: it opens,
// stops at frame 3 (label "ani1") to wait for the child, closes from "ani2"
// and at frame 5 asks the module to remove it.
class StarterBonus : public platform::Clip {
public:
    void waitForChild();  // frame 3
    void closed();        // frame 5

    platform::Clip& panel() const { return clip("pannelMC"); }
    bool waiting() const { return currentLabel() == "ani1"; }

private:
    SelectionScreen* screen() const;
    Selection* module() const;
};

// The coin animation `diamondAnim` in the panel: frame 4 sounds the coins,
// frame 10 grants the bonus and closes the panel.
class CoinDrop : public platform::Clip {
public:
    void coinsAdded();  // frame 4
    void landed();      // frame 10

private:
    // The map screen, while the clip sits in pannelMC of a panel on it.
    SelectionScreen* screen() const;
};

void bindMapClips(platform::ClassSpace& space);

}  // namespace menus
