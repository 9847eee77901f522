#include "activities/level2/level2_controller.hpp"

#include "activities/level2/level2_sounds.hpp"
#include "level/intro_screen.hpp"
#include "level/level_activity.hpp"
#include "level/level_frame.hpp"
#include "level/level_up_screen.hpp"
#include "level/shared_rows.hpp"
#include "platform/class_space.hpp"

namespace level {

namespace {

using Sounds = audio::SoundController_Level2;

}  // namespace

const LevelProfile& level2Profile() {
    static const LevelProfile kProfile{
        .number = 2,
        .mainClass = "Level2",
        .firstActivity = "Step2_Marshlet",
        .artSuffix = "_Level2",
        .resumeMusic = 80,
        .resumeEffects = 80,
        .savesOnLeaving = true,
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
        .makeCatalogue = catalogueOf<Sounds>,
        .takeMusicRestart = everyStartPlaysMusic,
        .intro = {.className = "Tutorial_Level2", .startOn = StartOn::Press, .counterEveryFrame = true},
        .pause =
            {
                .className = "PauseScreen_Level2",
                .homeButton = "btnHome",
                .playNeedsPaused = true,
                .homeNeedsPaused = true,
                .playSendsNotice = false,
                .hasBigHand = true,
            },
        .levelUp =
            {
                .className = "LevelUp_Level2",
                .cheerLabel = "laugh",
                .coinTarget = {-602.75, -377.15},
                .idleLimit = 40,
                .returnFlag = 2,
                .replayResets = nullptr,
            },
        .clips =
            {
                .cheer = "BabyfrontStandhappydiamonds_70",
                .cheerLastFrame = 9,
                .coinThrow = "Babyfront_TROWINGDIMONDS_62",
                .throwCoinFrame = 5,
                .throwLastFrame = 16,
                .throwLaughs = true,
                .coin = "DASDDDDDDDD__$__67",
                .coinServesTaskPopup = false,
                .coinDrop = "coindrop_commoncopy2_18",
                .coinDropLastFrame = 11,
                .endGame = "sdfsdf_21",
                .panel = "Levelup_51",
                .panelHidesButtons = true,
                .coinCollect = "coin_collecting_animation_levelUp_84",
                .playButton = "",
            },
    };
    return kProfile;
}

// --- the controller's own differences ---------------------------------------------------

namespace {

// The music panel stands open at its label "opts".
bool musicPanelOpen(const LevelActivity* activity) {
    if (!activity) return false;
    auto* panel = activity->childAs<platform::Clip>("MusicOptns");
    return panel && panel->currentLabel() == "opts";
}

}  // namespace

std::string Level2::stateAfterPause() const {
    if (musicPanelOpen(container())) return "musicOpt";
    if (IntroScreen* intro = tutorial(); intro && intro->parent() == this) return "tutorial";
    return "game";
}

void Level2::onBackPressed_Game() {
    if (board().GameState != "musicOpt") {
        LevelController::onBackPressed_Game();
        return;
    }
    // The panel closes only once it stands open; before that the key does
    // nothing and the state stays.
    if (LevelActivity* activity = container()) activity->removePopup();
}

void Level2::handleActive() {
    // The cheer the pause held back; the level stays paused until Replay or
    // leaving.
    if (board().isLevelUp)
        if (LevelUpScreen* screen = levelUp()) screen->callLevelUpPomsy();
    if (pauseShown() || board().GameState == "pause") {
        setMusicVolume(0);
        setSoundVolume(0);
        return;
    }
    if (!host()) return;
    if (ruleAllowsMusic()) setMusicVolume(kMusicOn);
    if (ruleAllowsEffects()) setSoundVolume(kEffectsOn);
}

void bindLevel2(platform::ClassSpace& space) {
    Level2Board& board = space.shared<Level2Board>();
    bindLevelFrame(space, level2Profile(), board,
                   [&board] { return std::make_unique<Level2>(level2Profile(), board); });
}

}  // namespace level
