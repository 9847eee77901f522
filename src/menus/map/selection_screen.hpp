#pragma once
// The level map: nine level buttons (all open), the coin counter, the
// settings drop-down, Home, and the guide Pomsy with her pointing hand, her
// hint overlay and Skip; over it, once per installation, the starter-bonus
// panel. One screen per visit; the module leaves it only through its
// loadNextSWF.
//
// The starter bonus (starter_bonus.cpp): the panel opens when the screen is
// made while the bonus is due and waits at its label "ani1"; Collect plays
// the coin animation, whose end grants 100 coins and closes the panel;
// Close and the back key grant at once. The grant saves the record with the
// bonus cleared, so it comes once per installation.
//
// The guide (map_guide.cpp): after the bonus Pomsy walks in and greets the
// child; from then on, every 60 frames after her last line, she comes back
// to point at the first level not yet done, until a level is picked or Skip
// is pressed. Arriving from a level she comes at once.

#include <optional>
#include <string>

#include "platform/clip.hpp"

namespace shell {
class SWCClass;
}

namespace menus {

class Selection;
class StarterBonus;

class SelectionScreen : public platform::Clip {
public:
    static constexpr int kHintFrames = 60;

    // --- the module's calls --------------------------------------------------------
    void init();
    void removeListeners();
    void unlockThing();

    // --- handlers ---------------------------------------------------------------------
    void onEnter();
    void onDown(platform::Event& e);

    // --- the starter bonus -------------------------------------------------------------
    void addBonusScreen();
    void updateBonus();  // the grant: +100 coins, counters, save
    void removeBonusScreen();
    StarterBonus* bonus() const;
    // The panel waits for the child (Collect, Close and the back key act).
    bool bonusWaiting() const;

    // --- the guide ------------------------------------------------------------------------
    void callPomsy();
    void callRandomLevelExp();
    void afterPomsyCome();
    void afterPomsyGone();
    // The last frame of a hint line: she leaves, and the next hint is due
    // 60 frames later.
    void endOfHint();
    void skip();

    platform::Clip& walkClip() const { return clip("pomsy"); }
    platform::Clip* speechClip() const;

    bool canClick = true;  // the buttons Level2 .. Level9 act
    bool isWait = false;   // a hint is due
    int timeCounter1 = 0;  // frames counted by the hint timer
    std::optional<std::string> selDiag;  // the level of the current hint
    std::string str;                     // the instance name of the last tap

protected:
    void constructed() override;

private:
    void addListeners();
    Selection* module() const;
    shell::SWCClass* host() const;
    void playSound(int id) const;

    platform::NodeRef bonus_;  // the starter-bonus panel while shown
};

}  // namespace menus
