#pragma once
// Level 8, duck house and bedtime: its blackboard, its controller and its
// binding. The level plays its story hub (Step10_Marshlet) twice with the
// grass-bag and sewing mini-game (Step12_Marshlet) between the two visits.
// Each activity hands over by asking the controller for the other one; the
// count of mini-games built so far, kept on the board, tells a new hub which
// visit to play.

#include <string>

#include "level/level_board.hpp"
#include "level/level_controller.hpp"
#include "level/level_profile.hpp"

namespace platform {
class ClassSpace;
}

namespace level {

struct Level8Board : LevelBoard {
    // Mini-games built since the intro (0 or 1): the hub plays this visit.
    int activityDoneCnt1 = 0;
    // Set by Replay and by the end of the mini-game; the level music then starts again.
    bool isReplay = false;
    // The food chosen in the hub, as the starter-food pictures show it.
    std::string currentFColor2 = "food1";
    // The food wherever the ducks' food is drawn (box, bubble, dish).
    std::string duckFood = "food1";
    // The level-5 colours of the house, the table and the plates, copied from
    // the host before each hub is attached.
    std::string currentHColor = "col1";
    std::string currentTColor = "col1";
    std::string currentPColor = "col1";
    // Written by both activities, read by nobody.
    bool starFlag = false;
};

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
