#pragma once
// Level 8, duck house and bedtime: its controller and its
// binding. The level plays its story hub (Step10_Marshlet) twice with the
// grass-bag and sewing mini-game (Step12_Marshlet) between the two visits.
// Each activity hands over by asking the controller for the other one; the
// count of mini-games built so far, kept on the board, tells a new hub which
// visit to play.

#include <string>

#include "activities/level8/level8_board.hpp"
#include "level/level_controller.hpp"
#include "level/level_profile.hpp"

namespace platform {
class ClassSpace;
}

namespace level {

class Level8 : public LevelController {
public:
    Level8(const LevelProfile& profile, Level8Board& board);

    // A new hub, playing the visit the board's count names.
    void startLevel() override;
    // The hub's first visit is done: the mini-game in its place.
    void startLevel1();
    void clearGraphics() override;
    // The host's level-5 colours into the board's copies.
    void setColor();

protected:
    void createTutorial() override;
    std::string stateAfterPause() const override;

private:
    void restoreVolumes();
    Level8Board& b8_;
};

const LevelProfile& level8Profile();

// Binds the level's frame (controller, intro, pause and level-complete
// screens); the level's module binds its activities after it.
void bindLevel8(platform::ClassSpace& space);

}  // namespace level
