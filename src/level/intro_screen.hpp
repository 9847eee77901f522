#pragma once
// The level intro: a full-screen picture with the Start button, the coin
// counter and the logo button, over which the level music already plays.
// Start (on the press in levels 1 to 5, on the click in 6 to 9) hands over
// to the level's first activity. One showing per screen.

#include "level/level_board.hpp"
#include "level/level_profile.hpp"
#include "platform/clip.hpp"

namespace level {

class LevelController;

class IntroScreen : public platform::Clip {
public:
    IntroScreen(const LevelProfile& profile, LevelBoard& board) : profile_(profile), board_(board) {}

    void init();
    void remove();
    void updateScore();
    void onClick(platform::Event& e);

private:
    LevelController* controller() const;
    void onEveryFrame() { updateScore(); }

    const LevelProfile& profile_;
    LevelBoard& board_;
};

}  // namespace level
