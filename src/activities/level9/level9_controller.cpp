#include "activities/level9/level9_controller.hpp"

#include <utility>

#include "activities/level9/level9_sounds.hpp"
#include "level/level_activity.hpp"
#include "level/level_frame.hpp"
#include "platform/class_space.hpp"
#include "platform/runtime.hpp"
#include "shell/swc_class.hpp"

namespace level {

namespace {

using Sounds = audio::SoundController_Level9;

}  // namespace

// --- the controller ----------------------------------------------------------------

Level9::Level9(const LevelProfile& profile, Level9Board& board) : LevelController(profile, board), b9_(board) {}

void Level9::createTutorial() {
    // Every visit of the level starts with the first pass and the first flag and float.
    b9_.isPrevBackYard = false;
    b9_.floatColor = "float1";
    b9_.flagColor = "flag1";
    setColor();
    LevelController::createTutorial();
}

void Level9::setColor() {
    if (shell::SWCClass* h = host()) {
        b9_.currentHColor9 = h->currentHomeColor;
        b9_.currentTColor9 = h->currentTableColor;
        b9_.currentPColor9 = h->currentPlateColor;
        b9_.currentFColor9 = h->currentFoodColor2;
        b9_.currentWColor9 = h->currentWoodColor;
        b9_.currentSColor9 = h->currentSliderColor;
    }
}

void Level9::resetAll() {
    b9_.flagColor.clear();
    b9_.floatColor.clear();
    b9_.isPrevBackYard = false;
    LevelController::resetAll();
}

void Level9::startLevel1() { startNext("Step14_Marshlet"); }

void Level9::startLevel2() { startNext("Step15_Marshlet"); }

void Level9::startLevel1_again() { startNext("Step14_Marshlet"); }

std::string Level9::stateAfterPause() const {
    if (LevelActivity* activity = container()) {
        auto* floats = activity->childAs<platform::Clip>("duckFloatOptions");
        auto* flags = activity->childAs<platform::Clip>("duckFOptions");
        if ((floats && floats->currentLabel() == "selectFloat") || (flags && flags->currentLabel() == "selectFlag"))
            return "popup";
    }
    return LevelController::stateAfterPause();
}

void Level9::startNext(const std::string& className) {
    clearGraphics();
    board().GameState = "game";
    platform::Runtime* rt = runtime();
    if (!rt) return;
    if (!rt->classes().isKnown(className)) {
        rt->reportError("Level9: no activity is named \"" + className + "\"");
        return;
    }
    LevelActivity* activity = addActivity(className);
    container_ = activity->ref();
    if (host()) {
        if (hostAllowsMusic()) setMusicVolume(kMusicOn);
        if (hostAllowsEffects()) setSoundVolume(kEffectsOn);
    }
    playMusic(Sounds::MUSIC_INGAME9);
    activity->init();
}

void bindLevel9(platform::ClassSpace& space) {
    Level9Board& board = space.shared<Level9Board>();
    bindLevelFrame(space, level9Profile(), board,
                   [&board] { return std::make_unique<Level9>(level9Profile(), board); });
}

}  // namespace level
