#pragma once
// How level 5's activities hand over: through the board, which names the
// activity every later start builds (Replay too) and asks the next start to
// play the level music again.

#include "activities/engine/activity_step.hpp"
#include "activities/level5/level5_board.hpp"

namespace activities::level5 {

inline void shopHandOver(ActivityStep& step, level::Level5Board& board, level::ActivityId id) {
    board.currentLevel = id;
    board.levelChanged = true;
    step.handOverTo(id);
}

}  // namespace activities::level5
