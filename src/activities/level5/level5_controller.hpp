#pragma once
// Level 5, the pet-shop trip: its blackboard, its controller and its
// binding. The level plays three activities that replace one another many
// times in one play: the shop hub (Step5_Marshlet), the pet rack
// (Step11_Marshlet) and the billing counter (Step6_Marshlet). An activity
// writes the board, names the next one in currentLevel, sets levelChanged
// and asks the controller for startLevel, which builds it from scratch.

#include <string>
#include <vector>

#include "level/level_board.hpp"
#include "level/level_controller.hpp"
#include "level/level_profile.hpp"

namespace platform {
class ClassSpace;
}

namespace level {

struct Level5Board : LevelBoard {
    // Replay was pressed: the next start plays the level music again.
    bool isReplay = false;
    // An activity hands over: the next start plays the level music again.
    bool levelChanged = false;
    // The activity the next start builds: 5 hub, 11 pet rack, 6 billing counter.
    int currentLevel = 5;
    // Sections left for so far (0 before the first; 3 once all are done).
    int currentLevel1 = 0;
    // The section chosen on the hub's panel: "dog", "cat" or "bird".
    std::string currentRack;
    // The billing is done: the next hub says goodbye.
    bool returnFronStep2 = false;
    double L5Score = 0;
    // Sections visited, in order; emptied on every entry to the level.
    std::vector<std::string> animArray;
    // "done" once the section was chosen (also its panel icon's label).
    std::string dogSeObject = "normal";
    std::string catSeObject = "normal";
    std::string birdSeObject = "normal";
    // Only the section visited last is set.
    bool dogObjDone = false;
    bool catObjDone = false;
    bool birdObjDone = false;
    // The dog, cat and bird section's duckling has been found.
    bool isSmallDuck1 = false;
    bool isSmallDuck2 = false;
    bool isBigDuck = false;
    // The extra item taken at each rack, as the billing counter shows it.
    std::string dogProduct2 = "wrng2D";
    std::string catProduct = "wrng2C";
    std::string birdProduct = "wrng2B";
    // The duck-home colours chosen at the hub.
    std::string HomeColor = "col1";
    std::string FugaColor = "col1";
    std::string PlateColor = "col1";
    std::string TableColor = "col1";
    const std::string currentHair = "a";

    // What every new play of the level forgets (the intro's reset).
    void resetF();
};

class Level5 : public LevelController {
public:
    Level5(const LevelProfile& profile, Level5Board& board);

    // Replaces the shown activity by the one currentLevel names.
    void startLevel() override;

protected:
    void createTutorial() override;
    // The hub's colour panel stays "popup" across a pause while it is open.
    std::string stateAfterPause() const override;

private:
    Level5Board& b5_;
};

const LevelProfile& level5Profile();

// Binds the level's frame (controller, intro, pause and level-complete
// screens); the level's module binds its activities after it.
void bindLevel5(platform::ClassSpace& space);

}  // namespace level
