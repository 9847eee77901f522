#include "activities/level3/level3_controller.hpp"

#include "level/level_activity.hpp"
#include "level/level_controller.hpp"

namespace level {

namespace {

// The bathroom's controller: the soap panel left open under a pause is open
// again after it.
class Level3Controller : public LevelController {
public:
    Level3Controller(const LevelProfile& profile, Level3Board& board, const ActivityRows& activities)
        : LevelController(profile, board, activities) {}

protected:
    std::string stateAfterPause() const override {
        if (LevelActivity* activity = container()) {
            auto* panel = activity->childAs<platform::Clip>("soapOptions");
            if (panel && panel->currentLabel() == "stop") return "popup";
        }
        return LevelController::stateAfterPause();
    }
};

}  // namespace

std::unique_ptr<LevelController> makeLevel3(const LevelModule& module, LevelBoard& board) {
    return controllerOf<Level3Controller, Level3Board>(module, board);
}

void fillBasket(LevelBoard& board, shell::SWCClass* /*host*/) { static_cast<Level3Board&>(board).removeDuck = false; }

}  // namespace level
