#pragma once
// Level 7, pond building: its controller and its binding.
// The level alternates two activities: the story hub (Step8_Marshlet) and
// the tool mini-games (Step9_Marshlet). Each hands over by asking the
// controller for the other, and the count of mini-games played so far,
// kept on the board, tells the next one which visit or game to play.

#include <string>

#include "activities/level7/level7_board.hpp"
#include "level/level_controller.hpp"
#include "level/level_profile.hpp"

namespace platform {
class ClassSpace;
}

namespace level {

class Level7 : public LevelController {
public:
    Level7(const LevelProfile& profile, Level7Board& board);

    // A new hub, playing the visit the board's count names.
    void startLevel() override;
    // The hub is done with this visit: a new mini-game in its place.
    void startLevel1();
    void clearGraphics() override;
    // The host's colour choices into the board's copies.
    void setColor();

protected:
    void createTutorial() override;

private:
    // Builds an activity, copies the host's colours, attaches it.
    LevelActivity* attach(const std::string& className);
    void restoreVolumes();
    Level7Board& b7_;
};

const LevelProfile& level7Profile();

// Binds the level's frame (controller, intro, pause and level-complete
// screens); the level's module binds its activities after it.
void bindLevel7(platform::ClassSpace& space);

}  // namespace level
