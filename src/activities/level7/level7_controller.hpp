#pragma once
// Level 7, pond building: its controller. The level alternates two
// activities: the story hub and the tool mini-games (the module's rows,
// level7_module.cpp). Each hands over by asking the controller for the
// other, and the count of mini-games played so far, kept on the board, tells
// the next one which visit or game to play.

#include "activities/level7/level7_board.hpp"
#include "activities/level7/level7_names.hpp"
#include "level/level_controller.hpp"
#include "level/level_module.hpp"
#include "level/level_profile.hpp"

namespace level {

class Level7 : public LevelController {
public:
    Level7(const LevelProfile& profile, Level7Board& board, const ActivityRows& activities);

    void clearGraphics() override;

protected:
    void createTutorial() override;

private:
    Level7Board& b7_;
};

const LevelProfile& level7Profile();

// The level's controller, for its module.
MakeController makeLevel7;
// The host's colour choices into the board's copies: the skins of a new
// activity read them when they are first shown, after it is attached.
void copyPondColours(LevelBoard& board, shell::SWCClass* host);

}  // namespace level
