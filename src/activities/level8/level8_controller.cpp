#include "activities/level8/level8_controller.hpp"

#include "activities/level8/level8_sounds.hpp"
#include "level/intro_screen.hpp"
#include "level/level_activity.hpp"
#include "level/level_frame.hpp"
#include "platform/class_space.hpp"
#include "platform/runtime.hpp"
#include "shell/swc_class.hpp"

namespace level {

namespace {

using Sounds = audio::SoundController_Level8;

}  // namespace

// --- the controller ----------------------------------------------------------------

Level8::Level8(const LevelProfile& profile, Level8Board& board) : LevelController(profile, board), b8_(board) {}

void Level8::createTutorial() {
    // Every play of the level starts at the hub's first visit with no food chosen.
    b8_.currentFColor2 = "food1";
    b8_.activityDoneCnt1 = 0;
    LevelController::createTutorial();
}

void Level8::setColor() {
    if (shell::SWCClass* h = host()) {
        b8_.currentHColor = h->currentHomeColor;
        b8_.currentTColor = h->currentTableColor;
        b8_.currentPColor = h->currentPlateColor;
    }
}

void Level8::clearGraphics() {
    setColor();
    LevelController::clearGraphics();
}

std::string Level8::stateAfterPause() const {
    if (LevelActivity* activity = container()) {
        // The hub's food panel stands at "selectFood" while it is open.
        auto* panel = activity->childAs<platform::Clip>("foodOptns");
        if (panel && panel->currentLabel() == "selectFood") return "popup";
    }
    if (IntroScreen* intro = tutorial(); intro && intro->parent() == this) return "tutorial";
    return "game";
}

void Level8::restoreVolumes() {
    if (!host()) return;
    setMusicVolume(hostAllowsMusic() ? kMusicOn : 0);
    setSoundVolume(hostAllowsEffects() ? kEffectsOn : 0);
}

void Level8::startLevel() {
    board().Paused = false;
    clearGraphics();
    board().GameState = "game";
    auto made = runtime()->create<LevelActivity>("Step10_Marshlet");
    // The hub's skins read the colours when they are first shown, after this.
    setColor();
    board().isLevelUp = false;
    LevelActivity* hub = add(std::move(made));
    container_ = hub->ref();
    hub->init();
    restoreVolumes();
    // The first Start lets the intro's track play on; after the mini-game or
    // Replay the teardown has stopped it and it starts from its beginning.
    if (b8_.isReplay) playMusic(Sounds::MUSIC_INGAME8);
}

void Level8::startLevel1() {
    clearGraphics();
    board().isLevelUp = false;
    LevelActivity* game = add(runtime()->create<LevelActivity>("Step12_Marshlet"));
    container_ = game->ref();
    game->init();
    if (host()) {
        if (hostAllowsMusic()) setMusicVolume(kMusicOn);
        if (hostAllowsEffects()) setSoundVolume(kEffectsOn);
    }
    playMusic(Sounds::MUSIC_INGAME8_2);
}

void bindLevel8(platform::ClassSpace& space) {
    Level8Board& board = space.shared<Level8Board>();
    bindLevelFrame(space, level8Profile(), board,
                   [&board] { return std::make_unique<Level8>(level8Profile(), board); });
}

}  // namespace level
