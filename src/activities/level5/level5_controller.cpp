#include "activities/level5/level5_controller.hpp"

#include <utility>

#include "activities/level5/level5_sounds.hpp"
#include "level/level_activity.hpp"
#include "level/level_frame.hpp"
#include "level/shared_rows.hpp"
#include "platform/class_space.hpp"
#include "platform/clip.hpp"
#include "shell/swc_class.hpp"

namespace level {

namespace {

using Sounds = audio::SoundController_Level5;

bool takeMusicRestart(LevelBoard& board) {
    auto& b = static_cast<Level5Board&>(board);
    const bool replay = std::exchange(b.isReplay, false);
    const bool changed = std::exchange(b.levelChanged, false);
    return replay || changed;
}

void replayResets(LevelBoard& board, shell::SWCClass* host) {
    static_cast<Level5Board&>(board).isReplay = true;
    if (host) host->currentFoodColor = "food1";
}

}  // namespace

const LevelProfile& level5Profile() {
    static const LevelProfile kProfile{
        .number = 5,
        .mainClass = "Level5",
        .firstActivity = "Step5_Marshlet",
        .artSuffix = "_Level5",
        .resumeMusic = 80,
        .resumeEffects = 80,
        .savesOnLeaving = false,
        .forwardsPortal = false,
        .sounds =
            {
                .music = Sounds::MUSIC_INGAME1,
                .selection = Sounds::SOUND_SELECTION,
                .pauseButton = Sounds::SOUND_SELECTION,
                .cheer = Sounds::SOUND_LAUGH,
                .coin = Sounds::SOUND_DIAMONDS,
                .wellaugh = Sounds::SOUND_WELLAUGH,
                .gotDiamonds = Sounds::SOUND_GOTDIAMONDS,
            },
        .makeCatalogue = catalogueOf<Sounds>,
        .takeMusicRestart = takeMusicRestart,
        .intro = {.className = "Tutorial_Level5", .startOn = StartOn::Press, .counterEveryFrame = false},
        .pause =
            {
                .className = "PauseScreen_Level5",
                .homeButton = "btnHome",
                .playNeedsPaused = true,
                .homeNeedsPaused = true,
                .playSendsNotice = false,
                .hasBigHand = true,
            },
        .levelUp =
            {
                .className = "LevelUp_Level5",
                .cheerLabel = "laugh",
                .coinTarget = {-591.25, -379.8},
                .idleLimit = 30,
                .returnFlag = 5,
                .replayResets = replayResets,
            },
        .clips =
            {
                .cheer = "BabyfrontStandhappydiamonds_116",
                .cheerLastFrame = 10,
                .coinThrow = "Babyfront_TROWINGDIMONDS_108",
                .throwCoinFrame = 5,
                .throwLastFrame = 15,
                .throwLaughs = true,
                .coin = "DASDDDDDDDD__$__113",
                .coinServesTaskPopup = true,
                .coinDrop = "coindrop_commoncopy2_36",
                .coinDropLastFrame = 11,
                .endGame = "sdfsdf_39",
                .panel = "Levelup_96",
                .panelHidesButtons = true,
                .coinCollect = "coin_collecting_animation_130",
                .playButton = "",
            },
    };
    return kProfile;
}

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
    if (takeMusicRestart(b5_)) playMusic(Sounds::MUSIC_INGAME1);
}

void bindLevel5(platform::ClassSpace& space) {
    Level5Board& board = space.shared<Level5Board>();
    bindLevelFrame(space, level5Profile(), board,
                   [&board] { return std::make_unique<Level5>(level5Profile(), board); });
}

}  // namespace level
