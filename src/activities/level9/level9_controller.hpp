#pragma once
// Level 9, the backyard and the swim lesson: its controller. The level runs
// its activities in a row (the module's rows, level9_module.cpp), each asking
// the controller for the next one: the morning at home, the backyard's first
// pass, the swimming lesson, the backyard's second pass.

#include <string>

#include "activities/level9/level9_board.hpp"
#include "activities/level9/level9_names.hpp"
#include "level/level_controller.hpp"
#include "level/level_module.hpp"
#include "level/level_profile.hpp"

namespace level {

class Level9 : public LevelController {
public:
    Level9(const LevelProfile& profile, Level9Board& board, const ActivityRows& activities);

    // Unloading forgets the flag, the float and the pass.
    void resetAll() override;

protected:
    void createTutorial() override;

private:
    // The six host colours into the board's copies.
    void setColor();
    Level9Board& b9_;
};

const LevelProfile& level9Profile();

// The level's controller, for its module.
MakeController makeLevel9;

}  // namespace level
