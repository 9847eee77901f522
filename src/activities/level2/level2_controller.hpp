#pragma once
// Level 2, the duck bath: its blackboard, its frame and its binding.

#include <string>

#include "level/level_board.hpp"
#include "level/level_controller.hpp"
#include "level/level_profile.hpp"

namespace platform {
class ClassSpace;
}

namespace level {

struct Level2Board : LevelBoard {
    // The mother duck's mud skins show mud while it is set (the duckling's
    // spray clears it; every play of the activity sets it again).
    bool showMud = true;
    // What the level state goes back to when a tune is chosen.
    std::string prevGameState = "game";
};

const LevelProfile& level2Profile();

// Level 2's controller: while the activity's music panel stands open the
// level is in "musicOpt", which survives a pause and which the back key
// answers by closing the panel. The level-complete screen's cheer comes back
// with the foreground without ending the pause.
class Level2 : public LevelController {
public:
    Level2(const LevelProfile& profile, LevelBoard& board) : LevelController(profile, board) {}

    void onBackPressed_Game() override;
    void handleActive() override;

protected:
    std::string stateAfterPause() const override;
};

// Binds the level's frame (controller, intro, pause and level-complete
// screens); the level's module binds its activities after it.
void bindLevel2(platform::ClassSpace& space);

}  // namespace level
