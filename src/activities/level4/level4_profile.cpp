// Level 4's profile: what sets its frame apart (screens, sounds, clips,
// the music and replay rules).

#include "activities/level4/level4_controller.hpp"

#include "activities/level4/level4_sounds.hpp"
#include "level/shared_rows.hpp"
#include "shell/swc_class.hpp"

namespace level {

namespace {

using Sounds = audio::SoundController_Level4;

// Puts the food back to food1 for a replay, in place of the choice that afterFoodActivity() stored
// from the label of the tray's food box. The board is unused, but the parameter must stay because
// the profile holds this function by its address.
void replayResets(LevelBoard& /*board*/, shell::SWCClass* host) {
    // Without a host no food was remembered either, so there is nothing to put back.
    if (host) host->currentFoodColor = "food1";
}

}  // namespace

// Hands out one shared, constant profile that is built on the first call.
const LevelProfile& level4Profile() {
    // openPanels repeats the pairs that removePopup() tests, bandageOptns at end and foodOptns at
    // selectFood, so a changed label must change in both. Designated initialisers have to follow
    // the order of the struct's fields.
    static const LevelProfile kProfile{
        .number = 4,
        .mainClass = "Level4",
        .artSuffix = "_Level4",
        .resumeMusic = 80,
        .resumeEffects = 80,
        .keepsAwake = true,
        .clearsAtOnce = true,
        .sounds = levelSounds<Sounds>(Sounds::MUSIC_INGAME4, Sounds::SOUND_CLAP, Sounds::SOUND_DIAMONDS),
        .makeCatalogue = catalogueOf<Sounds>,
        .takeMusicRestart = everyStartPlaysMusic,
        .intro = {.className = "Tutorial_Level4"},
        .pause =
            {
                .className = "PauseScreen_Level4",
                .homeButton = "btnHome",
                .openPanels = {{"bandageOptns", "end"}, {"foodOptns", "selectFood"}},
                .backToIntro = false,
            },
        .levelUp =
            {
                .className = "LevelUp_Level4",
                .cheerLabel = "clap",
                .coinTarget = {-602.75, -377.15},
                .returnFlag = 4,
                .replayResets = replayResets,
            },
        .clips =
            {
                .cheer = "BabyfrontStandclapdiamonds_127",
                .cheerLastFrame = 13,
                .coinThrow = "Babyfront_TROWINGDIMONDS_119",
                .throwLastFrame = 14,
                .coin = "DASDDDDDDDD__$__124",
                .coinDrop = "coindrop_commoncopy2_50",
                .endGame = "sdfsdf_53",
                .panel = "LevelUpPanel_Level4",
                .panelHidesButtons = false,
                .coinCollect = "coin_collecting_animationcopy_141",
                .playButton = "PlayButtons_01copy2_151",
            },
    };
    return kProfile;
}

}  // namespace level
