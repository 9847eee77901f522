#pragma once
// Level 9, the backyard and the swim lesson: its controller
// and its binding. The level runs its activities in a row, each asking the
// controller for the next one: the morning at home, the backyard's first
// pass, the swimming lesson, the backyard's second pass.

#include <string>

#include "activities/level9/level9_board.hpp"
#include "level/level_controller.hpp"
#include "level/level_profile.hpp"

namespace platform {
class ClassSpace;
}

namespace level {

class Level9 : public LevelController {
public:
    Level9(const LevelProfile& profile, Level9Board& board);

    // The morning is over: the backyard's first pass.
    void startLevel1();
    // The backyard's first pass is over: the swimming lesson.
    void startLevel2();
    // The lesson is over (it has set isPrevBackYard): the backyard's second pass.
    void startLevel1_again();
    // The six host colours into the board's copies.
    void setColor();
    // Unloading forgets the flag, the float and the pass.
    void resetAll() override;

protected:
    void createTutorial() override;
    // A choice panel of the backyard still open after a pause: "popup".
    std::string stateAfterPause() const override;

private:
    // Clears what shows and puts a new activity of the class in its place
    // with the level music from its beginning. A class the module does not
    // hold yet leaves the level empty.
    void startNext(const std::string& className);
    Level9Board& b9_;
};

const LevelProfile& level9Profile();

// Binds the level's frame (controller, intro, pause and level-complete
// screens); the level's module binds its activities after it.
void bindLevel9(platform::ClassSpace& space);

}  // namespace level
