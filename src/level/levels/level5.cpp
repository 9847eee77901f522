/*
 * Gives the shared level frame what is particular to this level: one read-only profile of names,
 * numbers and sound ids, with three functions stored in it as hooks. bindLevel5 passes it on
 * together with the class space's Level5Board. Two hooks work as a pair through that board:
 * replayResets raises isReplay, and takeMusicRestart reads and lowers it, so one Replay yields one
 * restart of the music.
 */
#include "level/levels/level5.hpp"

#include <utility>

#include "audio/catalogues/sound_controller_level5.hpp"
#include "level/level_frame.hpp"
#include "platform/class_space.hpp"
#include "shell/swc_class.hpp"

namespace level {

namespace {

using Sounds = audio::SoundController_Level5;

// The profile's sound ids are constants of this same class, so the catalogue type and the ids must
// change together.
std::unique_ptr<audio::SoundCatalogue> makeCatalogue(platform::SoundMixer& mixer) {
    return std::make_unique<Sounds>(mixer);
}

// Reading clears the flag: after a Replay the first call gives true and the next false. The cast
// is unchecked, so the board must really be a Level5Board.
bool takeMusicRestart(LevelBoard& board) {
    return std::exchange(static_cast<Level5Board&>(board).isReplay, false);
}

// The flag is set even without a host; the food choice goes back to food1 only when there is one.
void replayResets(LevelBoard& board, shell::SWCClass* host) {
    static_cast<Level5Board&>(board).isReplay = true;
    if (host) host->currentFoodColor = "food1";
}

}  // namespace

// Built on the first call and kept until the program ends, so screens may hold the reference. The
// designated fields must follow their order of declaration in LevelProfile.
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
        .makeCatalogue = makeCatalogue,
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

void bindLevel5(platform::ClassSpace& space) {
    // Both replay hooks cast the board back to this type, so change them together.
    bindLevelFrame(space, level5Profile(), space.shared<Level5Board>());
    // The level's activities are bound here as they are written.
}

}  // namespace level
