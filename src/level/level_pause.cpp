// The level controller's pause, back key, lifecycle notices and volume rule.
// Only the background notice pauses a level; only the pause screen's Play
// and the back key take the pause screen away again.

#include "level/intro_screen.hpp"
#include "level/level_activity.hpp"
#include "level/level_controller.hpp"
#include "level/level_up_screen.hpp"
#include "level/pause_screen.hpp"
#include "platform/runtime.hpp"
#include "shell/swc_class.hpp"

namespace level {

// --- pause -----------------------------------------------------------------------

void LevelController::pauseGame() {
    LevelActivity* activity = container();
    if (activity && activity->parent() == this && !board_.isLevelUp) {
        board_.GameState = "pause";
        showPauseScreen();
        if (PauseScreen* pause = pauseScreen(); pause && pauseShown()) {
            // The activity keeps running under the screen; the snapshot,
            // drawn once now, hides it.
            platform::Bitmap* bmp = pausedBmp();
            if (!bmp) {
                auto made = std::make_unique<platform::Bitmap>(platform::Stage::kWidth, platform::Stage::kHeight);
                made->name = "pausedBmp";
                bmp = static_cast<platform::Bitmap*>(pause->addChildAt(std::move(made), 0));
                pausedBmp_ = bmp->ref();
            }
            bmp->draw(*activity);
        }
        board_.Paused = true;
    }
    // Also over the intro and the level-complete screen, with no pause screen,
    // except in the level that pauses only under its screen.
    if (!profile_.pause.pausedOnlyWithScreen) board_.Paused = true;
    setMusicVolume(0);
    setSoundVolume(0);
}

void LevelController::showPauseScreen() {
    PauseScreen* pause = pauseScreen();
    if (!pause) return;
    if (pauseHeld_) {
        add(std::move(pauseHeld_));
    } else if (pause->parent() == this) {
        bringToFront(pause);
    } else {
        return;
    }
    pause->init();
    // Level 3's Play asks for the unpause with a notice; a second pause
    // subscribes again, which changes nothing.
    if (profile_.pause.playSendsNotice) {
        pause->addNoticeListener(kUnpauseNotice, platform::ListenerKey::tagged(this, 2),
                                 [self = ref()](platform::Event&) {
                                     if (auto* level = self.as<LevelController>()) level->unpauseGame();
                                 });
    }
}

void LevelController::hidePauseScreen() {
    PauseScreen* pause = pauseScreen_.as<PauseScreen>();
    if (!pause || pause->parent() != this) return;
    pause->remove();
    board_.Paused = false;
    // Kept for the next pause of this visit.
    std::unique_ptr<platform::Node> held = takeChild(pause);
    pauseHeld_.reset(static_cast<PauseScreen*>(held.release()));
}

void LevelController::dropPauseSnapshot() {
    platform::Bitmap* bmp = pausedBmp();
    if (!bmp) return;
    if (platform::Node* holder = bmp->parent()) holder->removeChild(bmp);
    pausedBmp_ = platform::NodeRef();
}

void LevelController::unpauseGame() {
    if (board_.isLevelUp)
        if (LevelUpScreen* screen = levelUp()) screen->callLevelUpPomsy();
    board_.Paused = false;
    board_.GameState = stateAfterPause();
    hidePauseScreen();
    dropPauseSnapshot();
    if (host()) {
        setMusicVolume(ruleAllowsMusic() ? profile_.resumeMusic : 0);
        setSoundVolume(ruleAllowsEffects() ? profile_.resumeEffects : 0);
    }
    runtime()->stage().pointerShown = true;
}

std::string LevelController::stateAfterPause() const {
    const PauseRow& row = profile_.pause;
    if (LevelActivity* activity = container())
        for (const OpenPanel& open : row.openPanels)
            if (auto* panel = activity->childAs<platform::Clip>(open.instance);
                panel && panel->currentLabel() == open.label)
                return row.panelState;
    if (row.backToIntro)
        if (IntroScreen* intro = tutorial(); intro && intro->parent() == this) return "tutorial";
    return "game";
}

// --- back key ----------------------------------------------------------------------

void LevelController::onBackPressed_Game() {
    const std::string& state = board_.GameState;
    if (state == "game" || state == "tutorial") {
        requestModule("selection");
    } else if (state == "pause") {
        unpauseGame();
    } else if (state == "popup") {
        if (LevelActivity* activity = container()) activity->removePopup();
    }
}

// --- lifecycle notices -------------------------------------------------------------

void LevelController::handleDeactive() { pauseGame(); }

void LevelController::handleActive() {
    if (profile_.keepsAwake)
        if (shell::SWCClass* h = host()) h->services().lifecycle.setKeepAwake(true);
    if (board_.isLevelUp) {
        if (profile_.pause.frontEndsLevelUpPause) board_.Paused = false;
        // The cheer that the pause held back.
        if (LevelUpScreen* screen = levelUp()) screen->callLevelUpPomsy();
    }
    if (pauseShown() || board_.GameState == "pause") {
        // Paused and silent until Play or the back key.
        setMusicVolume(0);
        setSoundVolume(0);
        return;
    }
    if (!host()) return;
    if (ruleAllowsMusic()) setMusicVolume(kMusicOn);
    if (ruleAllowsEffects()) setSoundVolume(kEffectsOn);
}

void LevelController::checkMuteOrUnmute() {
    shell::SWCClass* h = host();
    if (!h) return;
    setMusicVolume(h->MUSIC_OFF ? 0 : (h->gameIsActive ? kMusicOn : 0));
    setSoundVolume(h->SOUND_OFF ? 0 : (h->gameIsActive ? kEffectsOn : 0));
}

}  // namespace level
