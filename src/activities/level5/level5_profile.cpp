// Level 5's profile: what sets its frame apart (screens, sounds, clips,
// the music and replay rules).

#include "activities/level5/level5_controller.hpp"

#include <utility>

#include "activities/level5/level5_sounds.hpp"
#include "level/shared_rows.hpp"
#include "shell/swc_class.hpp"

namespace level {

namespace {

using Sounds = audio::SoundController_Level5;

// Both flags are taken into locals and cleared before the ||, because a short circuit on a set
// isReplay would leave levelChanged standing for the following call. With both set, this call
// returns true and the next returns false unless one of them is raised again. The cast needs the
// board to be a Level5Board.
bool takeMusicRestart(LevelBoard& board) {
    auto& b = static_cast<Level5Board&>(board);
    const bool replay = std::exchange(b.isReplay, false);
    const bool changed = std::exchange(b.levelChanged, false);
    return replay || changed;
}

// Raising isReplay makes the next takeMusicRestart answer true, once. The host may be null: the
// flag is still set and just the food colour is left alone.
void replayResets(LevelBoard& board, shell::SWCClass* host) {
    static_cast<Level5Board&>(board).isReplay = true;
    if (host) host->currentFoodColor = "food1";
}

}  // namespace

// The profile is built on the first call and lives until the program ends, so a caller may keep
// the reference. Later calls hand out the same object.
const LevelProfile& level5Profile() {
    static const LevelProfile kProfile{
        .number = 5,
        .mainClass = "Level5",
        .artSuffix = "_Level5",
        .resumeMusic = 80,
        .resumeEffects = 80,
        .sounds = levelSounds<Sounds>(Sounds::MUSIC_INGAME1, Sounds::SOUND_LAUGH, Sounds::SOUND_DIAMONDS),
        .makeCatalogue = catalogueOf<Sounds>,
        .takeMusicRestart = takeMusicRestart,
        .intro = {.className = "Tutorial_Level5"},
        .pause =
            {
                .className = "PauseScreen_Level5",
                .homeButton = "btnHome",
                .openPanels = {{"duckHomeOptions", "selectOptions"}},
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
                .throwLastFrame = 15,
                .coin = "DASDDDDDDDD__$__113",
                .coinServesTaskPopup = true,
                .coinDrop = "coindrop_commoncopy2_36",
                .endGame = "sdfsdf_39",
                .panel = "Levelup_96",
                .coinCollect = "coin_collecting_animation_130",
            },
    };
    return kProfile;
}

}  // namespace level
