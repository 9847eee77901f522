// Level 6's profile: what sets its frame apart (screens, sounds, clips,
// the music and replay rules).

#include "activities/level6/level6_controller.hpp"

#include <utility>

#include "activities/level6/level6_sounds.hpp"
#include "level/shared_rows.hpp"
#include "shell/swc_class.hpp"

namespace level {

namespace {

using Sounds = audio::SoundController_Level6;

// Reads the replay flag and clears it in one step, so a replay is reported once: after
// replayResets the first call gives true, and the next gives false until another replay. The cast
// is unchecked, so the board must be a Level6Board.
bool takeMusicRestart(LevelBoard& board) {
    return std::exchange(static_cast<Level6Board&>(board).isReplay, false);
}

// Puts the level back to its starting wood colour and raises the flag that takeMusicRestart uses
// up.
void replayResets(LevelBoard& board, shell::SWCClass* host) {
    auto& b = static_cast<Level6Board&>(board);
    b.isReplay = true;
    // The same start value that createTutorial sets. The step's actHintH passes this string to
    // gotoAndStop, so it has to name a frame label of the wood clip.
    b.currentColor = "wood1";
    // The host keeps a wood colour of its own, so both are reset together; with no host only the
    // board's is.
    if (host) host->currentWoodColor = "wood1";
}

}  // namespace

const LevelProfile& level6Profile() {
    static const LevelProfile kProfile{
        .number = 6,
        .mainClass = "Level6",
        .artSuffix = "_Level6",
        .forwardsPortal = true,
        .keepsAwake = true,
        .sounds = [] {
            // The lambda is called on the spot, so the field receives the finished ids and not a
            // function. levelSounds fills in the whole set first.
            LevelSoundIds ids =
                levelSounds<Sounds>(Sounds::MUSIC_INGAME6, Sounds::SOUND_CLAP, Sounds::SOUND_DIAMONDS_ADDED);
            // Set after levelSounds has returned, since its result would otherwise replace this
            // choice.
            ids.pauseButton = Sounds::SOUND_CLICK;
            return ids;
        }(),
        .makeCatalogue = catalogueOf<Sounds>,
        .takeMusicRestart = takeMusicRestart,
        .intro = {.className = "Instruction_Level6", .startOn = StartOn::Click},
        .pause =
            {
                .className = "PauseScreen_Level6",
                .homeButton = "btnHome",
                .pausedOnlyWithScreen = true,
                .openPanels = {{"duckHomeOptions", "selectOptions"}},
                .backToIntro = false,
            },
        .levelUp =
            {
                .className = "LevelUp_Level6",
                .cheerLabel = "clap",
                .coinTarget = {-602.75, -377.15},
                .returnFlag = 6,
                .replayResets = replayResets,
            },
        .clips =
            {
                .cheer = "BabyfrontStandclapdiamonds_81",
                .coinThrow = "Babyfront_TROWINGDIMONDS_73",
                .throwLastFrame = 15,
                .coin = "DASDDDDDDDD__$__78",
                .coinDrop = "coindrop_commoncopy2_37",
                .endGame = "sdfsdf_40",
                .panel = "LevelUpPanel_Level6",
                .panelHidesButtons = false,
            },
    };
    return kProfile;
}

}  // namespace level
