#include "activities/level5/level5_controller.hpp"

#include <utility>

#include "activities/level5/level5_sounds.hpp"
#include "level/level_activity.hpp"
#include "level/level_frame.hpp"
#include "platform/class_space.hpp"
#include "platform/clip.hpp"
#include "shell/swc_class.hpp"

namespace level {

namespace {

using Sounds = audio::SoundController_Level5;

}  // namespace

// --- the board and the controller ---------------------------------------------------

void Level5Board::resetF() {
    currentLevel = 5;
    currentLevel1 = 0;
    currentRack.clear();
    returnFronStep2 = false;
    dogSeObject = catSeObject = birdSeObject = "normal";
    dogObjDone = catObjDone = birdObjDone = false;
    isSmallDuck1 = isSmallDuck2 = isBigDuck = false;
    dogProduct2 = "wrng2D";
    catProduct = "wrng2C";
    birdProduct = "wrng2B";
    // The host's copies of the colours stay for the later levels.
    HomeColor = FugaColor = PlateColor = TableColor = "col1";
}

Level5::Level5(const LevelProfile& profile, Level5Board& board) : LevelController(profile, board), b5_(board) {
    // Every entry to the level starts with no section visited.
    b5_.animArray.clear();
}

void Level5::createTutorial() {
    b5_.resetF();
    LevelController::createTutorial();
}

std::string Level5::stateAfterPause() const {
    if (LevelActivity* activity = container()) {
        auto* panel = activity->childAs<platform::Clip>("duckHomeOptions");
        if (panel && panel->currentLabel() == "selectOptions") return "popup";
    }
    return LevelController::stateAfterPause();
}

static const char* activityFor(int currentLevel) {
    switch (currentLevel) {
        case 11: return "Step11_Marshlet";
        case 6: return "Step6_Marshlet";
        default: return "Step5_Marshlet";
    }
}

void Level5::startLevel() {
    board().Paused = false;
    clearGraphics();
    LevelActivity* activity = addActivity(activityFor(b5_.currentLevel));
    container_ = activity->ref();
    board().GameState = "game";
    activity->init();
    if (host()) {
        if (hostAllowsMusic()) setMusicVolume(kMusicOn);
        if (hostAllowsEffects()) setSoundVolume(kEffectsOn);
    }
    // A hand-over or Replay starts the track again; the first Start lets
    // the intro's track play on.
    if (profile().takeMusicRestart(b5_)) playMusic(Sounds::MUSIC_INGAME1);
}

void bindLevel5(platform::ClassSpace& space) {
    Level5Board& board = space.shared<Level5Board>();
    bindLevelFrame(space, level5Profile(), board,
                   [&board] { return std::make_unique<Level5>(level5Profile(), board); });
}

}  // namespace level
