#include "activities/level3/level3_controller.hpp"

#include "activities/level3/level3_sounds.hpp"
#include "level/level_activity.hpp"
#include "level/level_controller.hpp"
#include "level/level_frame.hpp"
#include "level/shared_rows.hpp"
#include "platform/class_space.hpp"

namespace level {

namespace {

using Sounds = audio::SoundController_Level3;

// The bathroom's controller: every start shows the basket full again, and
// the soap panel left open under a pause is open again after it.
class Level3Controller : public LevelController {
public:
    Level3Controller(const LevelProfile& profile, Level3Board& board) : LevelController(profile, board), board3_(board) {}

    void startLevel() override {
        board3_.removeDuck = false;
        LevelController::startLevel();
    }

protected:
    std::string stateAfterPause() const override {
        if (LevelActivity* activity = container()) {
            auto* panel = activity->childAs<platform::Clip>("soapOptions");
            if (panel && panel->currentLabel() == "stop") return "popup";
        }
        return LevelController::stateAfterPause();
    }

private:
    Level3Board& board3_;
};

}  // namespace

const LevelProfile& level3Profile() {
    static const LevelProfile kProfile{
        .number = 3,
        .mainClass = "Level3",
        .firstActivity = "Step3_Marshlet",
        .artSuffix = "_Level3",
        .resumeMusic = 80,
        .resumeEffects = 80,
        .savesOnLeaving = false,
        .forwardsPortal = false,
        .sounds =
            {
                .music = Sounds::MUSIC_INGAME1,
                .selection = Sounds::SOUND_SELECTION,
                .pauseButton = Sounds::SOUND_SELECTION,
                .cheer = Sounds::SOUND_HURRAY,
                .coin = Sounds::SOUND_DIAMONDS,
                .wellaugh = Sounds::SOUND_WELLAUGH,
                .gotDiamonds = Sounds::SOUND_GOTDIAMONDS,
            },
        .makeCatalogue = catalogueOf<Sounds>,
        .takeMusicRestart = everyStartPlaysMusic,
        .intro = {.className = "Tutorial_Level3", .startOn = StartOn::Press, .counterEveryFrame = false},
        .pause =
            {
                .className = "PauseScreen_Level3",
                .homeButton = "btnHome",
                .playNeedsPaused = true,
                .homeNeedsPaused = false,
                .playSendsNotice = true,
                .hasBigHand = true,
            },
        .levelUp =
            {
                .className = "LevelUp_Level3",
                .cheerLabel = "hurray",
                .coinTarget = {-602.75, -377.15},
                .idleLimit = 40,
                .returnFlag = 3,
                .replayResets = nullptr,
            },
        .clips =
            {
                .cheer = "BabyfrontStandhurraydiamonds_118",
                .cheerLastFrame = 7,
                .coinThrow = "Babyfront_TROWINGDIMONDS_111",
                .throwCoinFrame = 5,
                .throwLastFrame = 16,
                .throwLaughs = true,
                .coin = "DASDDDDDDDD__$__116",
                .coinServesTaskPopup = false,
                .coinDrop = "coindrop_commoncopy2_78",
                .coinDropLastFrame = 10,
                .endGame = "sdfsdf_81",
                .panel = "Levelup_100",
                .panelHidesButtons = true,
                .coinCollect = "",
                .playButton = "",
            },
    };
    return kProfile;
}

void bindLevel3(platform::ClassSpace& space) {
    Level3Board& board = space.shared<Level3Board>();
    bindLevelFrame(space, level3Profile(), board,
                   [&board] { return std::make_unique<Level3Controller>(level3Profile(), board); });
}

}  // namespace level
