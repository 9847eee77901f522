#pragma once
// Level 5, the pet-shop trip: its controller. The level plays three
// activities that replace one another many times in one play: the shop hub,
// the pet rack and the billing counter (the module's rows,
// level5_module.cpp). An activity writes the board, names the next one in
// currentLevel, sets levelChanged and asks the controller for it, which
// builds it from scratch.

#include <string>

#include "activities/level5/level5_board.hpp"
#include "level/level_controller.hpp"
#include "level/level_module.hpp"
#include "level/level_profile.hpp"

namespace level {

class Level5 : public LevelController {
public:
    Level5(const LevelProfile& profile, Level5Board& board, const ActivityRows& activities);

protected:
    void createTutorial() override;
    // Start and Replay build the activity currentLevel names.
    std::string openingActivity() const override { return b5_.currentLevel; }

private:
    Level5Board& b5_;
};

const LevelProfile& level5Profile();

// The level's controller, for its module.
MakeController makeLevel5;

}  // namespace level
