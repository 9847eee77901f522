#pragma once
// Level 8, duck house and bedtime: its blackboard, its frame and its binding.

#include <string>

#include "level/level_board.hpp"
#include "level/level_profile.hpp"

namespace platform {
class ClassSpace;
}

namespace level {

struct Level8Board : LevelBoard {
    // How many times the mini-game has been built in this play of the level.
    int activityDoneCnt1 = 0;
    // Set by Replay and by the end of the mini-game; the level music then starts again.
    bool isReplay = false;
    // The food chosen in the hub.
    std::string currentFColor2 = "food1";
};

const LevelProfile& level8Profile();

// Binds the level-8 module's classes; the loader calls it when Level8.json
// is first read.
void bindLevel8(platform::ClassSpace& space);

}  // namespace level
