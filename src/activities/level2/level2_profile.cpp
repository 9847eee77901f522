// Level 2's profile: what sets its frame apart (screens, sounds, clips,
// the music and replay rules).

#include "activities/level2/level2_controller.hpp"

#include "activities/level2/level2_sounds.hpp"
#include "level/shared_rows.hpp"

namespace level {

namespace {

using Sounds = audio::SoundController_Level2;

}  // namespace

// Hands out one shared profile. It is built on the first call and lives to the end of the program,
// so callers may keep the reference, and its const type keeps one caller from altering what the
// others see.
const LevelProfile& level2Profile() {
    // The initializers must follow the order in which LevelProfile declares its members, or this
    // won't compile. The sound ids mean something only within Sounds: SOUND_DIAMONDS is 25 here
    // because this level's class says so. Keep the ids and the type given to catalogueOf on the
    // same class, or the frame would ask one catalogue for another's sounds.
    static const LevelProfile kProfile{
        .number = 2,
        .mainClass = "Level2",
        .artSuffix = "_Level2",
        .resumeMusic = 80,
        .resumeEffects = 80,
        .savesOnLeaving = true,
        .sounds = levelSounds<Sounds>(Sounds::MUSIC_INGAME1, Sounds::SOUND_LAUGH, Sounds::SOUND_DIAMONDS),
        .makeCatalogue = catalogueOf<Sounds>,
        .takeMusicRestart = everyStartPlaysMusic,
        .intro = {.className = "Tutorial_Level2", .counterEveryFrame = true},
        .pause =
            {
                .className = "PauseScreen_Level2",
                .homeButton = "btnHome",
                // The music panel: open, it keeps the level in "musicOpt".
                .openPanels = {{"MusicOptns", "opts"}},
                .panelState = "musicOpt",
                .frontEndsLevelUpPause = false,
            },
        .levelUp =
            {
                .className = "LevelUp_Level2",
                .cheerLabel = "laugh",
                .coinTarget = {-602.75, -377.15},
                .returnFlag = 2,
            },
        .clips =
            {
                .cheer = "BabyfrontStandhappydiamonds_70",
                .coinThrow = "Babyfront_TROWINGDIMONDS_62",
                .throwLastFrame = 16,
                .coin = "DASDDDDDDDD__$__67",
                .coinDrop = "coindrop_commoncopy2_18",
                .endGame = "sdfsdf_21",
                .panel = "Levelup_51",
                .coinCollect = "coin_collecting_animation_levelUp_84",
            },
    };
    return kProfile;
}

}  // namespace level
