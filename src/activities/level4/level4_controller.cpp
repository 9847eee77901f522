#include "activities/level4/level4_controller.hpp"

#include "activities/level4/level4_sounds.hpp"
#include "level/level_activity.hpp"
#include "level/level_controller.hpp"
#include "level/level_frame.hpp"
#include "level/shared_rows.hpp"
#include "platform/class_space.hpp"
#include "shell/swc_class.hpp"

namespace level {

namespace {

using Sounds = audio::SoundController_Level4;

void replayResets(LevelBoard& /*board*/, shell::SWCClass* host) {
    if (host) host->currentFoodColor = "food1";
}

// Level 4's controller: one clearing pass takes down everything at once, a
// pause over an open choice panel leaves the panel's "popup" state behind,
// and every return to the foreground keeps the screen awake.
class Level4Controller : public LevelController {
public:
    Level4Controller(const LevelProfile& profile, Level4Board& board) : LevelController(profile, board) {}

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

const LevelProfile& level4Profile() {
    static const LevelProfile kProfile{
        .number = 4,
        .mainClass = "Level4",
        .firstActivity = "Step4_Marshlet",
        .artSuffix = "_Level4",
        .resumeMusic = 80,
        .resumeEffects = 80,
        .savesOnLeaving = false,
        .forwardsPortal = false,
        .sounds =
            {
                .music = Sounds::MUSIC_INGAME4,
                .selection = Sounds::SOUND_SELECTION,
                .pauseButton = Sounds::SOUND_SELECTION,
                .cheer = Sounds::SOUND_CLAP,
                .coin = Sounds::SOUND_DIAMONDS,
                .wellaugh = Sounds::SOUND_WELLAUGH,
                .gotDiamonds = Sounds::SOUND_GOTDIAMONDS,
            },
        .makeCatalogue = catalogueOf<Sounds>,
        .takeMusicRestart = everyStartPlaysMusic,
        .intro = {.className = "Tutorial_Level4", .startOn = StartOn::Press, .counterEveryFrame = false},
        .pause =
            {
                .className = "PauseScreen_Level4",
                .homeButton = "btnHome",
                .playNeedsPaused = true,
                .homeNeedsPaused = true,
                .playSendsNotice = false,
                .hasBigHand = true,
            },
        .levelUp =
            {
                .className = "LevelUp_Level4",
                .cheerLabel = "clap",
                .coinTarget = {-602.75, -377.15},
                .idleLimit = 40,
                .returnFlag = 4,
                .replayResets = replayResets,
            },
        .clips =
            {
                .cheer = "BabyfrontStandclapdiamonds_127",
                .cheerLastFrame = 13,
                .coinThrow = "Babyfront_TROWINGDIMONDS_119",
                .throwCoinFrame = 5,
                .throwLastFrame = 14,
                .throwLaughs = true,
                .coin = "DASDDDDDDDD__$__124",
                .coinServesTaskPopup = false,
                .coinDrop = "coindrop_commoncopy2_50",
                .coinDropLastFrame = 11,
                .endGame = "sdfsdf_53",
                .panel = "LevelUpPanel_Level4",
                .panelHidesButtons = false,
                .coinCollect = "coin_collecting_animationcopy_141",
                .playButton = "PlayButtons_01copy2_151",
            },
    };
    return kProfile;
}

void bindLevel4(platform::ClassSpace& space) {
    Level4Board& board = space.shared<Level4Board>();
    bindLevelFrame(space, level4Profile(), board,
                   [&board] { return std::make_unique<Level4Controller>(level4Profile(), board); });
}

}  // namespace level
