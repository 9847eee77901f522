// Level 7's profile: what sets its frame apart (screens, sounds, clips,
// the music and replay rules).

#include "activities/level7/level7_controller.hpp"

#include "activities/level7/level7_sounds.hpp"
#include "level/shared_rows.hpp"
#include "shell/swc_class.hpp"

namespace level {

namespace {

using Sounds = audio::SoundController_Level7;

// Passed to the profile as its level-up replay hook, so it runs with whatever board and host the
// shared code hands over. It sets the board's replay flag first, and that happens even when there
// is no host.
void replayResets(LevelBoard& board, shell::SWCClass* host) {
    // The cast is unchecked: it holds only while this profile is paired with a Level7Board, so
    // don't reuse the hook in a profile for another board.
    static_cast<Level7Board&>(board).isReplay = true;
    if (host) host->currentFoodColor = "food1";
}

}  // namespace

// The profile is built on the first call, and later calls return the same object, so references to
// it stay valid until the program ends.
const LevelProfile& level7Profile() {
    static const LevelProfile kProfile{
        .number = 7,
        .mainClass = "Level7",
        .artSuffix = "_Level7",
        .forwardsPortal = true,
        .sounds = [] {
            LevelSoundIds ids = levelSounds<Sounds>(Sounds::MUSIC_INGAME7, Sounds::SOUND_LAUGH, Sounds::SOUND_DIAMONDS);
            // This must follow levelSounds, which returns the whole set and would overwrite it.
            // Ids in this level's catalogue start at 0, so -1 matches none of them.
            ids.wellaugh = -1;
            return ids;
        }(),
        .makeCatalogue = catalogueOf<Sounds>,
        .takeMusicRestart = everyStartPlaysMusic,
        .intro = {.className = "Instruction_Level7", .startOn = StartOn::Click},
        .pause = {.className = "PauseScreen_Level7", .homeButton = "btnHome", .hasBigHand = false},
        .levelUp =
            {
                .className = "LevelUp_Level7",
                .cheerLabel = "laugh",
                .coinTarget = {-602.75, -377.15},
                .returnFlag = 7,
                .replayResets = replayResets,
            },
        .clips =
            {
                .cheer = "BabyfrontStandhappydiamonds_61",
                .coinThrow = "Babyfront_TROWINGDIMONDS_53",
                .throwLastFrame = 15,
                .throwLaughs = false,
                .coin = "DASDDDDDDDD__$__58",
                .coinDrop = "coindrop_commoncopy2_28",
                .endGame = "sdfsdf_31",
                .panel = "LevelUpPanel_Level7",
                .panelHidesButtons = false,
                .coinCollect = "coin_collecting_animationcopy_77",
            },
    };
    return kProfile;
}

}  // namespace level
