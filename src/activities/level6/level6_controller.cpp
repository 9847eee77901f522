#include "activities/level6/level6_controller.hpp"

#include <utility>

#include "level/level_activity.hpp"
#include "level/level_controller.hpp"
#include "level/level_frame.hpp"
#include "platform/class_space.hpp"
#include "platform/services/services.hpp"
#include "shell/swc_class.hpp"

namespace level {

namespace {

// Level 6's controller: the intro starts the level's own wood colour
// afresh, and coming back from a pause finds the wood panel still open.
class Level6 : public LevelController {
public:
    explicit Level6(Level6Board& board) : LevelController(level6Profile(), board) {}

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

void bindLevel6(platform::ClassSpace& space) {
    Level6Board& board = space.shared<Level6Board>();
    bindLevelFrame(space, level6Profile(), board, [&board] { return std::make_unique<Level6>(board); });
}

}  // namespace level
