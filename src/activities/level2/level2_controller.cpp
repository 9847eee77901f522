#include "activities/level2/level2_controller.hpp"

#include "level/intro_screen.hpp"
#include "level/level_activity.hpp"
#include "level/level_up_screen.hpp"

namespace level {

// --- the controller's own differences ---------------------------------------------------

namespace {

// The music panel stands open at its label "opts".
bool musicPanelOpen(const LevelActivity* activity) {
    if (!activity) return false;
    auto* panel = activity->childAs<platform::Clip>("MusicOptns");
    return panel && panel->currentLabel() == "opts";
}

}  // namespace

std::string Level2::stateAfterPause() const {
    if (musicPanelOpen(container())) return "musicOpt";
    if (IntroScreen* intro = tutorial(); intro && intro->parent() == this) return "tutorial";
    return "game";
}

void Level2::onBackPressed_Game() {
    if (board().GameState != "musicOpt") {
        LevelController::onBackPressed_Game();
        return;
    }
    // The panel closes only once it stands open; before that the key does
    // nothing and the state stays.
    if (LevelActivity* activity = container()) activity->removePopup();
}

void Level2::handleActive() {
    // The cheer the pause held back; the level stays paused until Replay or
    // leaving.
    if (board().isLevelUp)
        if (LevelUpScreen* screen = levelUp()) screen->callLevelUpPomsy();
    if (pauseShown() || board().GameState == "pause") {
        setMusicVolume(0);
        setSoundVolume(0);
        return;
    }
    if (!host()) return;
    if (ruleAllowsMusic()) setMusicVolume(kMusicOn);
    if (ruleAllowsEffects()) setSoundVolume(kEffectsOn);
}

std::unique_ptr<LevelController> makeLevel2(const LevelModule& module, LevelBoard& board) {
    return controllerOf<Level2, Level2Board>(module, board);
}

}  // namespace level
