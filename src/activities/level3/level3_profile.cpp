// Level 3's profile: what sets its frame apart (screens, sounds, clips,
// the music and replay rules).

#include "activities/level3/level3_controller.hpp"

#include "activities/level3/level3_sounds.hpp"
#include "level/shared_rows.hpp"

namespace level {

namespace {

using Sounds = audio::SoundController_Level3;

}  // namespace

// Built once, on the first call, from constants of the level's sound class, so a renumbered sound
// reaches the profile with no edit here.
const LevelProfile& level3Profile() {
    // The fields must stay in the order LevelProfile declares them, or the build fails. Each last
    // frame belongs to the clip named beside it, so swapping a clip means checking its frame as
    // well. The clip names are looked-up text and must keep their odd spelling. The "stop" paired
    // with soapOptions is a label that step3_art.cpp expects of the soap panel.
    static const LevelProfile kProfile{
        .number = 3,
        .mainClass = "Level3",
        .artSuffix = "_Level3",
        .resumeMusic = 80,
        .resumeEffects = 80,
        .sounds = levelSounds<Sounds>(Sounds::MUSIC_INGAME1, Sounds::SOUND_HURRAY, Sounds::SOUND_DIAMONDS),
        .makeCatalogue = catalogueOf<Sounds>,
        .takeMusicRestart = everyStartPlaysMusic,
        .intro = {.className = "Tutorial_Level3"},
        .pause =
            {
                .className = "PauseScreen_Level3",
                .homeButton = "btnHome",
                .homeNeedsPaused = false,
                .playSendsNotice = true,
                .openPanels = {{"soapOptions", "stop"}},
            },
        .levelUp =
            {
                .className = "LevelUp_Level3",
                .cheerLabel = "hurray",
                .coinTarget = {-602.75, -377.15},
                .returnFlag = 3,
            },
        .clips =
            {
                .cheer = "BabyfrontStandhurraydiamonds_118",
                .cheerLastFrame = 7,
                .coinThrow = "Babyfront_TROWINGDIMONDS_111",
                .throwLastFrame = 16,
                .coin = "DASDDDDDDDD__$__116",
                .coinDrop = "coindrop_commoncopy2_78",
                .coinDropLastFrame = 10,
                .endGame = "sdfsdf_81",
                .panel = "Levelup_100",
            },
    };
    // A reference to the static, so callers share one profile and can't change it through this.
    return kProfile;
}

}  // namespace level
