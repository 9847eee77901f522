#include "activities/level7/level7_controller.hpp"

#include "activities/level7/level7_sounds.hpp"
#include "level/level_frame.hpp"
#include "level/intro_screen.hpp"
#include "level/level_activity.hpp"
#include "platform/class_space.hpp"
#include "platform/runtime.hpp"
#include "shell/swc_class.hpp"

namespace level {

namespace {

using Sounds = audio::SoundController_Level7;

}  // namespace

// --- the controller ----------------------------------------------------------------

Level7::Level7(const LevelProfile& profile, Level7Board& board) : LevelController(profile, board), b7_(board) {}

void Level7::createTutorial() {
    // Every play of the level starts the story at the hub's first visit.
    b7_.activityDoneCnt = 0;
    LevelController::createTutorial();
}

void Level7::clearGraphics() {
    b7_.currentWColor = "wood1";
    b7_.currentSColor = "col1";
    LevelController::clearGraphics();
}

void Level7::setColor() {
    if (shell::SWCClass* h = host()) {
        b7_.currentWColor = h->currentWoodColor;
        b7_.currentSColor = h->currentSliderColor;
    }
}

void Level7::restoreVolumes() {
    if (!host()) return;
    if (hostAllowsMusic()) setMusicVolume(kMusicOn);
    if (hostAllowsEffects()) setSoundVolume(kEffectsOn);
}

LevelActivity* Level7::attach(const std::string& className) {
    auto made = runtime()->create<LevelActivity>(className);
    // The skins of the new activity read the colours when they are first
    // shown, after it is attached: the copy made here is what they show.
    setColor();
    board().isLevelUp = false;
    LevelActivity* activity = add(std::move(made));
    container_ = activity->ref();
    return activity;
}

void Level7::startLevel() {
    // A background notice during the intro paused the level with no pause
    // screen to press Play on: the hub must not start frozen.
    board().Paused = false;
    clearGraphics();
    setColor();
    LevelActivity* hub = attach("Step8_Marshlet");
    board().GameState = "game";
    hub->init();
    restoreVolumes();
    // The old activity's teardown stopped the track: it starts again.
    playMusic(Sounds::MUSIC_INGAME7);
}

void Level7::startLevel1() {
    clearGraphics();
    LevelActivity* game = attach("Step9_Marshlet");
    restoreVolumes();
    playMusic(Sounds::MUSIC_INGAME7);
    game->init();
}

void bindLevel7(platform::ClassSpace& space) {
    Level7Board& board = space.shared<Level7Board>();
    bindLevelFrame(space, level7Profile(), board,
                   [&board] { return std::make_unique<Level7>(level7Profile(), board); });
}

}  // namespace level
