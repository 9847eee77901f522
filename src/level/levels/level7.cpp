/*
 * Describes this level to the shared level frame through one constant profile and three hooks. The
 * hooks keep no state between calls: a music restart is granted on every start, so Replay has no
 * flag to raise and only puts the host's food choice back. bindLevel7 takes the board from the
 * class space and hands it to the frame with the profile.
 */
#include "level/levels/level7.hpp"

#include "audio/catalogues/sound_controller_level7.hpp"
#include "level/level_frame.hpp"
#include "platform/class_space.hpp"
#include "shell/swc_class.hpp"

namespace level {

namespace {

using Sounds = audio::SoundController_Level7;

// The caller owns the new catalogue. The ids under sounds are constants of this class, save
// wellaugh, which is -1.
std::unique_ptr<audio::SoundCatalogue> makeCatalogue(platform::SoundMixer& mixer) {
    return std::make_unique<Sounds>(mixer);
}

bool takeMusicRestart(LevelBoard& /*board*/) {
    // Every start plays the music: a running track goes on, a stopped one starts again.
    return true;
}

// The board goes unused, as takeMusicRestart reads no replay mark from it. Without a host the call
// does nothing.
void replayResets(LevelBoard& /*board*/, shell::SWCClass* host) {
    if (host) host->currentFoodColor = "food1";
}

}  // namespace

const LevelProfile& level7Profile() {
    // With both NeedsPaused flags true, PauseScreen drops a press on Play or Home unless the board
    // says Paused or the controller reports the pause screen as shown. With playSendsNotice false,
    // Play calls unpauseGame on the controller directly.
    static const LevelProfile kProfile{
        .number = 7,
        .mainClass = "Level7",
        .firstActivity = "Step8_Marshlet",
        .artSuffix = "_Level7",
        .resumeMusic = 70,
        .resumeEffects = 100,
        .savesOnLeaving = false,
        .forwardsPortal = true,
        .sounds =
            {
                .music = Sounds::MUSIC_INGAME7,
                .selection = Sounds::SOUND_SELECTION,
                .pauseButton = Sounds::SOUND_SELECTION,
                .cheer = Sounds::SOUND_LAUGH,
                .coin = Sounds::SOUND_DIAMONDS,
                .wellaugh = -1,
                .gotDiamonds = Sounds::SOUND_GOTDIAMONDS,
            },
        .makeCatalogue = makeCatalogue,
        .takeMusicRestart = takeMusicRestart,
        .intro = {.className = "Instruction_Level7", .startOn = StartOn::Click, .counterEveryFrame = false},
        .pause =
            {
                .className = "PauseScreen_Level7",
                .homeButton = "btnHome",
                .playNeedsPaused = true,
                .homeNeedsPaused = true,
                .playSendsNotice = false,
                .hasBigHand = false,
            },
        .levelUp =
            {
                .className = "LevelUp_Level7",
                .cheerLabel = "laugh",
                .coinTarget = {-602.75, -377.15},
                .idleLimit = 40,
                .returnFlag = 7,
                .replayResets = replayResets,
            },
        .clips =
            {
                .cheer = "BabyfrontStandhappydiamonds_61",
                .cheerLastFrame = 9,
                .coinThrow = "Babyfront_TROWINGDIMONDS_53",
                .throwCoinFrame = 5,
                .throwLastFrame = 15,
                .throwLaughs = false,
                .coin = "DASDDDDDDDD__$__58",
                .coinServesTaskPopup = false,
                .coinDrop = "coindrop_commoncopy2_28",
                .coinDropLastFrame = 11,
                .endGame = "sdfsdf_31",
                .panel = "LevelUpPanel_Level7",
                .panelHidesButtons = false,
                .coinCollect = "coin_collecting_animationcopy_77",
                .playButton = "",
            },
    };
    return kProfile;
}

void bindLevel7(platform::ClassSpace& space) {
    // Level7Board adds no fields and the hooks ignore the board, so no cast here depends on its
    // type.
    bindLevelFrame(space, level7Profile(), space.shared<Level7Board>());
    // The level's activities are bound here as they are written.
}

}  // namespace level
