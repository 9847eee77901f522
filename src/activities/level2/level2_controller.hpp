#pragma once
// Level 2, the duck bath: its profile and its controller (the board is
// level2_board.hpp, the profile's rows level2_profile.cpp).

#include <string>

#include "activities/level2/level2_board.hpp"
#include "level/level_controller.hpp"
#include "level/level_module.hpp"
#include "level/level_profile.hpp"

namespace platform {
class ClassSpace;
}

namespace level {

const LevelProfile& level2Profile();

// Level 2's controller: while the activity's music panel stands open the
// level is in "musicOpt" (which survives a pause, as its profile says), and
// the back key answers it by closing the panel.
class Level2 : public LevelController {
public:
    Level2(const LevelProfile& profile, LevelBoard& board, const ActivityRows& activities)
        : LevelController(profile, board, activities) {}

    void onBackPressed_Game() override;
};

// The level's controller, for its module.
MakeController makeLevel2;

}  // namespace level
