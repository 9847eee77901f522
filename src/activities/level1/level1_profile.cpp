// Level 1's profile: what sets its frame apart (screens, sounds, clips,
// the music and replay rules).

#include "activities/level1/level1_controller.hpp"

#include <utility>

#include "activities/level1/level1_sounds.hpp"
#include "level/shared_rows.hpp"

namespace level {

namespace {

using Sounds = audio::SoundController_Level1;

// Reads the replay flag and clears it in one step, so a single Replay press restarts the music
// once: after a press the first call returns true and the next returns false.
bool takeMusicRestart(LevelBoard& board) {
    // The cast is unchecked. It holds because the level's module pairs this profile with
    // boardOf<Level1Board>; another board type would make it undefined behaviour.
    auto& b = static_cast<Level1Board&>(board);
    return std::exchange(b.isReplayTrue, false);
}

// Runs as the level-up screen's replay reset and sets the flag that takeMusicRestart later
// consumes. The host is unused and is there to fit the hook's signature.
void replayResets(LevelBoard& board, shell::SWCClass* /*host*/) {
    static_cast<Level1Board&>(board).isReplayTrue = true;
}

}  // namespace

const LevelProfile& level1Profile() {
    // Designated initialisers must follow the order in which the fields are declared. The pair in
    // openPanels repeats the foodPanel instance and showPanel label from the garden's step names,
    // so a rename there has to be made here as well.
    static const LevelProfile kProfile{
        .number = 1,
        .mainClass = "Level1",
        .artSuffix = "_Level1",
        .savesOnLeaving = true,
        .sounds = levelSounds<Sounds>(Sounds::MUSIC_INGAME1, Sounds::SOUND_CLAP, Sounds::SOUND_DIAMONDS),
        .makeCatalogue = catalogueOf<Sounds>,
        .takeMusicRestart = takeMusicRestart,
        .intro = {.className = "Tutorial_Level1", .counterEveryFrame = true},
        .pause =
            {
                .className = "PauseScreen_Level1",
                .homeButton = "BtnHome",
                .playNeedsPaused = false,
                .homeNeedsPaused = false,
                .openPanels = {{"foodPanel", "showPanel"}},
            },
        .levelUp =
            {
                .className = "LevelUp_Level1",
                .cheerLabel = "clap",
                .coinTarget = {-602.75, -377.15},
                .returnFlag = 1,
                .replayResets = replayResets,
            },
        .clips =
            {
                .cheer = "BabyfrontStandclapdiamonds_136",
                .coinThrow = "Babyfront_TROWINGDIMONDScopy_124",
                .throwCoinFrame = 6,
                .coin = "DASDDDDDDDD__$__125",
                .coinDrop = "coindrop_commoncopy2_102",
                .endGame = "sdfsdf_105",
                .panel = "Levelup_91",
                .coinCollect = "coin_collecting_animation_levelUp_142",
            },
    };
    return kProfile;
}

}  // namespace level
