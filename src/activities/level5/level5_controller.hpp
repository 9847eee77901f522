#pragma once
// Level 5, the pet-shop trip: its controller and its
// binding. The level plays three activities that replace one another many
// times in one play: the shop hub (Step5_Marshlet), the pet rack
// (Step11_Marshlet) and the billing counter (Step6_Marshlet). An activity
// writes the board, names the next one in currentLevel, sets levelChanged
// and asks the controller for startLevel, which builds it from scratch.

#include <string>
#include <vector>

#include "activities/level5/level5_board.hpp"
#include "level/level_controller.hpp"
#include "level/level_profile.hpp"

namespace platform {
class ClassSpace;
}

namespace level {

class Level5 : public LevelController {
public:
    Level5(const LevelProfile& profile, Level5Board& board);

    // Replaces the shown activity by the one currentLevel names.
    void startLevel() override;

protected:
    void createTutorial() override;
    // The hub's colour panel stays "popup" across a pause while it is open.
    std::string stateAfterPause() const override;

private:
    Level5Board& b5_;
};

const LevelProfile& level5Profile();

// Binds the level's frame (controller, intro, pause and level-complete
// screens); the level's module binds its activities after it.
void bindLevel5(platform::ClassSpace& space);

}  // namespace level
