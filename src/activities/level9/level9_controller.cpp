#include "activities/level9/level9_controller.hpp"

#include <utility>

#include "activities/level9/level9_sounds.hpp"
#include "level/level_activity.hpp"
#include "level/level_frame.hpp"
#include "level/shared_rows.hpp"
#include "platform/class_space.hpp"
#include "platform/runtime.hpp"
#include "shell/swc_class.hpp"

namespace level {

namespace {

using Sounds = audio::SoundController_Level9;

bool takeMusicRestart(LevelBoard& board) {
    return std::exchange(static_cast<Level9Board&>(board).isReplay, false);
}

void replayResets(LevelBoard& board, shell::SWCClass* host) {
    auto& b = static_cast<Level9Board&>(board);
    b.isPrevBackYard = false;
    b.isReplay = true;
    if (host) host->currentFoodColor = "food1";
}

}  // namespace

const LevelProfile& level9Profile() {
    static const LevelProfile kProfile{
        .number = 9,
        .mainClass = "Level9",
        .firstActivity = "Step13_Marshlet",
        .artSuffix = "_Level9",
        .resumeMusic = 70,
        .resumeEffects = 100,
        .savesOnLeaving = false,
        .forwardsPortal = true,
        .sounds =
            {
                .music = Sounds::MUSIC_INGAME9,
                .selection = Sounds::SOUND_SELECTION,
                .pauseButton = Sounds::SOUND_SELECTION,
                .cheer = Sounds::SOUND_LAUGH,
                .coin = Sounds::SOUND_DIAMONDS_ADDED,
                .wellaugh = Sounds::SOUND_WELLAUGH,
                .gotDiamonds = Sounds::SOUND_GOTDIAMONDS,
            },
        .makeCatalogue = catalogueOf<Sounds>,
        .takeMusicRestart = takeMusicRestart,
        .intro = {.className = "Instruction_Level9", .startOn = StartOn::Click, .counterEveryFrame = false},
        .pause =
            {
                .className = "PauseScreen_Level9",
                .homeButton = "btnHome",
                .playNeedsPaused = false,
                .homeNeedsPaused = true,
                .playSendsNotice = false,
                .hasBigHand = false,
            },
        .levelUp =
            {
                .className = "LevelUp_Level9",
                .cheerLabel = "laugh",
                .coinTarget = {-602.75, -377.15},
                .idleLimit = 40,
                .returnFlag = 0,
                .replayResets = replayResets,
            },
        .clips =
            {
                .cheer = "BabyfrontStandhappydiamonds_85",
                .cheerLastFrame = 9,
                .coinThrow = "Babyfront_TROWINGDIMONDS_77",
                .throwCoinFrame = 5,
                .throwLastFrame = 15,
                .throwLaughs = true,
                .coin = "DASDDDDDDDD__$__82",
                .coinServesTaskPopup = false,
                .coinDrop = "coindrop_commoncopy2_36",
                .coinDropLastFrame = 11,
                .endGame = "sdfsdf_39",
                .panel = "LevelUpPanel_Level9",
                .panelHidesButtons = false,
                .coinCollect = "coin_collecting_animation_101",
                .playButton = "",
            },
    };
    return kProfile;
}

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
    if (!rt || !rt->classes().isKnown(className)) return;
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
