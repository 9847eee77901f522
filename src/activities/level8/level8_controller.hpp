#pragma once
// Level 8, duck house and bedtime: its controller. The level plays its story
// hub twice with the grass-bag and sewing mini-game between the two visits
// (the module's rows, level8_module.cpp). Each activity hands over by asking
// the controller for the other one; the count of mini-games built so far,
// kept on the board, tells a new hub which visit to play.

#include <string>

#include "activities/level8/level8_board.hpp"
#include "activities/level8/level8_names.hpp"
#include "level/level_controller.hpp"
#include "level/level_module.hpp"
#include "level/level_profile.hpp"

namespace level {

class Level8 : public LevelController {
public:
    Level8(const LevelProfile& profile, Level8Board& board, const ActivityRows& activities);

    // The host's level-5 colours into the board's copies first.
    void clearGraphics() override;

protected:
    void createTutorial() override;

private:
    void setColor();
    Level8Board& b8_;
};

const LevelProfile& level8Profile();

// The level's controller, for its module.
MakeController makeLevel8;

}  // namespace level
