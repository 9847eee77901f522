#include "activities/level3/level3_controller.hpp"

#include "level/level_activity.hpp"
#include "level/level_controller.hpp"
#include "level/level_frame.hpp"
#include "platform/class_space.hpp"

namespace level {

namespace {

// The bathroom's controller: every start shows the basket full again, and
// the soap panel left open under a pause is open again after it.
class Level3Controller : public LevelController {
public:
    Level3Controller(const LevelProfile& profile, Level3Board& board) : LevelController(profile, board), board3_(board) {}

    void startLevel() override {
        board3_.removeDuck = false;
        LevelController::startLevel();
    }

protected:
    std::string stateAfterPause() const override {
        if (LevelActivity* activity = container()) {
            auto* panel = activity->childAs<platform::Clip>("soapOptions");
            if (panel && panel->currentLabel() == "stop") return "popup";
        }
        return LevelController::stateAfterPause();
    }

private:
    Level3Board& board3_;
};

}  // namespace

void bindLevel3(platform::ClassSpace& space) {
    Level3Board& board = space.shared<Level3Board>();
    bindLevelFrame(space, level3Profile(), board,
                   [&board] { return std::make_unique<Level3Controller>(level3Profile(), board); });
}

}  // namespace level
