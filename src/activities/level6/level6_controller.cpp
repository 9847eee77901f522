#include "activities/level6/level6_controller.hpp"

#include "level/level_controller.hpp"

namespace level {

namespace {

// Level 6's controller: the intro starts the level's own wood colour afresh.
class Level6 : public LevelController {
public:
    Level6(const LevelProfile& profile, Level6Board& board, const ActivityRows& activities)
        : LevelController(profile, board, activities) {}

protected:
    void createTutorial() override {
        board().GameState = "tutorial";
        static_cast<Level6Board&>(board()).currentColor = "wood1";
        LevelController::createTutorial();
    }
};

}  // namespace

std::unique_ptr<LevelController> makeLevel6(const LevelModule& module, LevelBoard& board) {
    return controllerOf<Level6, Level6Board>(module, board);
}

}  // namespace level
