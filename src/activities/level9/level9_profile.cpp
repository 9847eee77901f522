// Level 9's profile: what sets its frame apart (screens, sounds, clips,
// the music and replay rules).

#include "activities/level9/level9_controller.hpp"

#include <utility>

#include "activities/level9/level9_sounds.hpp"
#include "level/shared_rows.hpp"
#include "shell/swc_class.hpp"

namespace level {

namespace {

using Sounds = audio::SoundController_Level9;

// Reads isReplay and clears it in one step, so the mark left by replayResets counts once: the
// first call after a replay returns true and the next returns false. The unchecked cast needs the
// board to be a Level9Board.
bool takeMusicRestart(LevelBoard& board) {
    return std::exchange(static_cast<Level9Board&>(board).isReplay, false);
}

// Puts the story back to its start for another round and raises isReplay for takeMusicRestart to
// consume. The host may be null; then the two board flags still change and the food colour stays
// as it was.
void replayResets(LevelBoard& board, shell::SWCClass* host) {
    auto& b = static_cast<Level9Board&>(board);
    b.isPrevBackYard = false;
    b.isReplay = true;
    if (host) host->currentFoodColor = "food1";
}

}  // namespace

// The profile is built on the first call and lives until the program ends, so callers may keep the
// reference. The designated initialisers have to follow the order in which the fields are
// declared, or the code will not compile.
const LevelProfile& level9Profile() {
    static const LevelProfile kProfile{
        .number = 9,
        .mainClass = "Level9",
        .artSuffix = "_Level9",
        .forwardsPortal = true,
        .sounds = levelSounds<Sounds>(Sounds::MUSIC_INGAME9, Sounds::SOUND_LAUGH, Sounds::SOUND_DIAMONDS_ADDED),
        .makeCatalogue = catalogueOf<Sounds>,
        .takeMusicRestart = takeMusicRestart,
        .intro = {.className = "Instruction_Level9", .startOn = StartOn::Click},
        .pause =
            {
                .className = "PauseScreen_Level9",
                .homeButton = "btnHome",
                .playNeedsPaused = false,
                .hasBigHand = false,
                .openPanels = {{"duckFloatOptions", "selectFloat"}, {"duckFOptions", "selectFlag"}},
            },
        .levelUp =
            {
                .className = "LevelUp_Level9",
                .cheerLabel = "laugh",
                .coinTarget = {-602.75, -377.15},
                .replayResets = replayResets,
            },
        .clips =
            {
                .cheer = "BabyfrontStandhappydiamonds_85",
                .coinThrow = "Babyfront_TROWINGDIMONDS_77",
                .throwLastFrame = 15,
                .coin = "DASDDDDDDDD__$__82",
                .coinDrop = "coindrop_commoncopy2_36",
                .endGame = "sdfsdf_39",
                .panel = "LevelUpPanel_Level9",
                .panelHidesButtons = false,
                .coinCollect = "coin_collecting_animation_101",
            },
    };
    return kProfile;
}

}  // namespace level
