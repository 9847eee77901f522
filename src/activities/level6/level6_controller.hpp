#pragma once
// Level 6, shelves and tools: its blackboard, its frame and its binding.

#include <string>

#include "level/level_board.hpp"
#include "level/level_profile.hpp"

namespace platform {
class ClassSpace;
}

namespace level {

struct Level6Board : LevelBoard {
    // Replay was pressed: the next start plays the level music again.
    bool isReplay = false;
    // The wood confirmed in this visit's panel (the intro and Replay set it
    // back); the board pictures of the bubble and the check list show it.
    std::string currentColor = "wood1";
    // The wood last tapped in the panel; never reset, so the trolley and the
    // carried board keep it from one visit to the next.
    std::string woodColor = "wood1";
    // The tool that last landed in the trolley.
    std::string productName;
};

const LevelProfile& level6Profile();

// Binds the level's frame (controller, intro, pause and level-complete
// screens); the level's module binds its activities after it.
void bindLevel6(platform::ClassSpace& space);

}  // namespace level
