#include "activities/level6/level6_controller.hpp"

#include <utility>

#include "level/level_activity.hpp"
#include "level/level_controller.hpp"
#include "platform/services/services.hpp"
#include "shell/swc_class.hpp"

namespace level {

namespace {

// Level 6's controller: the intro starts the level's own wood colour
// afresh, and coming back from a pause finds the wood panel still open.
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

    void handleActive() override {
        // Back in front the device is kept awake, whatever else happens.
        if (shell::SWCClass* h = host()) h->services().lifecycle.setKeepAwake(true);
        LevelController::handleActive();
    }

    std::string stateAfterPause() const override {
        if (LevelActivity* activity = container())
            if (auto* panel = activity->childAs<platform::Clip>("duckHomeOptions");
                panel && panel->currentLabel() == "selectOptions")
                return "popup";
        return "game";
    }
};

}  // namespace

std::unique_ptr<LevelController> makeLevel6(const LevelModule& module, LevelBoard& board) {
    return controllerOf<Level6, Level6Board>(module, board);
}

}  // namespace level
