#include "level/pause_screen.hpp"

#include "level/level_controller.hpp"
#include "shell/swc_class.hpp"

namespace level {

LevelController* PauseScreen::controller() const { return dynamic_cast<LevelController*>(parent()); }

void PauseScreen::init() {
    addEventListener(platform::EventType::MouseDown, this, &PauseScreen::handleClick);
    LevelController* level = controller();
    shell::SWCClass* host = level ? level->host() : nullptr;
    const bool musicMuted = host && host->MUSIC_OFF;
    const bool effectsMuted = host && host->SOUND_OFF;
    clip("musicBnEffects").gotoAndStop(musicMuted ? 2 : 1);
    clip("soundBnEffects").gotoAndStop(effectsMuted ? 2 : 1);
}

void PauseScreen::remove() { removeEventListener(platform::EventType::MouseDown, this, &PauseScreen::handleClick); }

bool PauseScreen::levelPaused() const {
    // A foreground notice may clear Paused while the screen still stands (a
    // hand-off under way when the app left): the screen on display is the
    // pause all the same, or its buttons would leave the child stuck on it.
    LevelController* level = controller();
    return board_.Paused || (level && level->pauseShown());
}

void PauseScreen::playButtonSound() {
    if (board_.soundController) board_.soundController->playSound(profile_.sounds.pauseButton);
}

void PauseScreen::handleClick(platform::Event& e) {
    // The toggles only change the mutes and their own looks: the level stays
    // silent until Play, which brings back what the flags allow.
    const std::string& name = e.targetName;
    LevelController* level = controller();
    if (name == "s1" || name == "s2") {
        const bool mute = name == "s1";
        clip("musicBnEffects").gotoAndStop(mute ? 2 : 1);
        board_.musicOff = mute;
        if (level) level->setMusicF(mute);
    } else if (name == "s3" || name == "s4") {
        const bool mute = name == "s3";
        clip("soundBnEffects").gotoAndStop(mute ? 2 : 1);
        board_.soundOff = mute;
        if (level) level->setSoundF(mute);
    } else if (name == "btnPlay") {
        if (profile_.pause.playNeedsPaused && !levelPaused()) return;
        if (profile_.pause.playSendsNotice)
            sendNotice(kUnpauseNotice);
        else if (level)
            level->unpauseGame();
        playButtonSound();
    } else if (name == profile_.pause.homeButton) {
        if (profile_.pause.homeNeedsPaused && !levelPaused()) return;
        remove();
        if (level)
            level->requestModule("welcome", soundOf(board_, profile_.sounds.pauseButton));
        else
            playButtonSound();
    }
}

}  // namespace level
