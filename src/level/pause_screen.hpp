#pragma once
// The panel a paused level shows over a frozen picture of its activity:
// Play, Home, the music toggle (s1 mutes, s2 unmutes) and the effects toggle
// (s3, s4). The toggles only change the mute flags and their own frames; the
// level stays silent until Play or the back key. The controller makes one per
// visit and puts the snapshot under it.

#include <string>

#include "level/level_board.hpp"
#include "level/level_profile.hpp"
#include "platform/clip.hpp"

namespace level {

class LevelController;

class PauseScreen : public platform::Clip {
public:
    PauseScreen(const LevelProfile& profile, LevelBoard& board) : profile_(profile), board_(board) {}

    // Each time the controller shows the screen: listens, and shows the
    // toggles as the host's switches stand.
    void init();
    void remove();
    void handleClick(platform::Event& e);

private:
    LevelController* controller() const;
    // Play and Home act only while the level is paused, where its profile
    // says so; the screen standing counts as paused.
    bool levelPaused() const;
    void playButtonSound();

    const LevelProfile& profile_;
    LevelBoard& board_;
};

}  // namespace level
