// Level 8's profile: what sets its frame apart (screens, sounds, clips,
// the music and replay rules).

#include "activities/level8/level8_controller.hpp"

#include "activities/level8/level8_sounds.hpp"
#include "level/shared_rows.hpp"
#include "shell/swc_class.hpp"

namespace level {

namespace {

using Sounds = audio::SoundController_Level8;

// The cast is unchecked, so the board passed in must be level 8's own. The flag is read and not
// cleared, so after replayResets has run, each later call answers yes.
bool takeMusicRestart(LevelBoard& board) {
    // Once set, the flag stays set for the rest of the run.
    return static_cast<Level8Board&>(board).isReplay;
}

// Putting activityDoneCnt1 back to 0 is what returns the hub to its first layout, since
// Step10_Marshlet::setScreen branches on that count. isReplay is raised here and read by
// takeMusicRestart.
void replayResets(LevelBoard& board, shell::SWCClass* host) {
    auto& b = static_cast<Level8Board&>(board);
    // The host may be null; then just the board is reset. With a host, both copies of the food
    // colour go back to food1 together, so they agree when the replay starts.
    if (host) host->currentFoodColor2 = "food1";
    b.activityDoneCnt1 = 0;
    b.isReplay = true;
    b.currentFColor2 = "food1";
}

}  // namespace

const LevelProfile& level8Profile() {
    // Built on the first call and kept until the program ends, so a caller may hold on to the
    // reference. Designated initialisers have to follow the order in which the fields are
    // declared.
    static const LevelProfile kProfile{
        .number = 8,
        .mainClass = "Level8",
        .artSuffix = "_Level8",
        .forwardsPortal = true,
        .sounds = levelSounds<Sounds>(Sounds::MUSIC_INGAME8, Sounds::SOUND_HURRAY, Sounds::SOUND_DIAMONDS_ADDED),
        .makeCatalogue = catalogueOf<Sounds>,
        .takeMusicRestart = takeMusicRestart,
        .intro = {.className = "Instruction_Level8", .startOn = StartOn::Click},
        .pause =
            {
                .className = "PauseScreen_Level8",
                .homeButton = "btnHome",
                .hasBigHand = false,
                // The hub's food panel.
                .openPanels = {{"foodOptns", "selectFood"}},
            },
        .levelUp =
            {
                .className = "LevelUp_Level8",
                .cheerLabel = "hurray",
                .coinTarget = {-602.75, -377.15},
                .returnFlag = 8,
                .replayResets = replayResets,
            },
        .clips =
            {
                .cheer = "BabyfrontStandhurraydiamonds_84",
                .cheerLastFrame = 13,
                .coinThrow = "Babyfront_TROWINGDIMONDS_76",
                .throwLastFrame = 15,
                .coin = "DASDDDDDDDD__$__81",
                .coinDrop = "coindrop_commoncopy2_35",
                .endGame = "sdfsdf_38",
                .panel = "LevelUpPanel_Level8",
                .panelHidesButtons = false,
                .coinCollect = "coin_collecting_animationcopy_101",
            },
    };
    return kProfile;
}

}  // namespace level
