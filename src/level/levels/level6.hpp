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
    // The wood the child chose for the shelves.
    std::string currentColor = "wood1";
};

const LevelProfile& level6Profile();

// Binds the level-6 module's classes; the loader calls it when Level6.json
// is first read.
void bindLevel6(platform::ClassSpace& space);

}  // namespace level
