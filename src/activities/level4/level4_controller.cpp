#include "activities/level4/level4_controller.hpp"

#include "level/level_activity.hpp"
#include "level/level_controller.hpp"
#include "shell/swc_class.hpp"

namespace level {

namespace {

// Level 4's controller: one clearing pass takes down everything at once, a
// pause over an open choice panel leaves the panel's "popup" state behind,
// and every return to the foreground keeps the screen awake.
class Level4Controller : public LevelController {
public:
    Level4Controller(const LevelProfile& profile, Level4Board& board, const ActivityRows& activities)
        : LevelController(profile, board, activities) {}

    void clearGraphics() override {
        setMusicVolume(0);
        setSoundVolume(0);
        removeIntro();
        if (LevelActivity* activity = container()) {
            tearDownActivity(*activity, true);
            container_ = platform::NodeRef();
        }
        removePauseScreen();
        removeLevelUp();
    }

    void handleActive() override {
        if (shell::SWCClass* h = host()) h->services().lifecycle.setKeepAwake(true);
        LevelController::handleActive();
    }

protected:
    std::string stateAfterPause() const override {
        if (LevelActivity* activity = container()) {
            auto* bandages = activity->childAs<platform::Clip>("bandageOptns");
            if (bandages && bandages->currentLabel() == "end") return "popup";
            auto* foods = activity->childAs<platform::Clip>("foodOptns");
            if (foods && foods->currentLabel() == "selectFood") return "popup";
        }
        return "game";
    }
};

}  // namespace

std::unique_ptr<LevelController> makeLevel4(const LevelModule& module, LevelBoard& board) {
    return controllerOf<Level4Controller, Level4Board>(module, board);
}

}  // namespace level
