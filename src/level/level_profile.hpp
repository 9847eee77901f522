#pragma once
// What makes one level's frame its own: the classes of its screens and
// clips, its sound ids, its resume volumes and the rows of its level-complete
// and pause screens. The nine levels share one controller and one class per
// screen, and each brings one of these (levels/levelN.cpp).

#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.hpp"

namespace audio {
class SoundCatalogue;
}
namespace platform {
class SoundMixer;
}
namespace shell {
class SWCClass;
}

namespace level {

struct LevelBoard;

// Ids of the level's own catalogue that the frame plays; -1 for none.
struct LevelSoundIds {
    int music = -1;        // the level music, looping
    int selection = -1;    // the buttons of the intro and level-complete screens
    int pauseButton = -1;  // the pause screen's Play and Home
    int cheer = -1;        // Pomsy's cheer on the level-complete screen
    int coin = -1;         // the coins of the level-complete screen
    int wellaugh = -1;     // the laugh at the end of the coin throw
    int gotDiamonds = -1;  // only ever stopped, when the coins have been paid
};

enum class StartOn { Press, Click };

struct IntroRow {
    std::string className;   // "Tutorial_Level1", "Instruction_Level6"
    StartOn startOn = StartOn::Press;
    bool counterEveryFrame = false;  // the coin counter is rewritten on every frame
};

struct OpenPanel {
    std::string instance;  // "foodPanel"
    std::string label;     // "showPanel"
};

struct PauseRow {
    std::string className;   // "PauseScreen_Level1"
    std::string homeButton;  // "BtnHome" in level 1, "btnHome" elsewhere
    bool playNeedsPaused = true;
    bool homeNeedsPaused = true;
    bool playSendsNotice = false;  // Play asks for the unpause with the notice below
    bool hasBigHand = true;
    // Level 6: a background notice sets `Paused` only where it puts up the
    // pause screen, so over the intro and the level-complete screen it only
    // silences the level and the pop-in still ends with its cheer.
    bool pausedOnlyWithScreen = false;
    // The activity's panels that may stand open under a pause, each with the
    // label it shows while open: Play over one goes back to `panelState`.
    std::vector<OpenPanel> openPanels = {};
    std::string panelState = "popup";
    bool backToIntro = true;  // Play over the intro goes back to "tutorial", not "game"
    // Back in front over the level-complete screen, the pause ends with the
    // cheer it held back (else the level stays paused until Replay or leaving).
    bool frontEndsLevelUpPause = true;
};

// The notice the pause screen's Play sends where it does not call the
// controller itself.
inline constexpr const char* kUnpauseNotice = "gamePause";

struct LevelUpRow {
    std::string className;   // "LevelUp_Level1"
    std::string cheerLabel;  // Pomsy's label for the cheer: "clap", "laugh", "hurray"
    platform::Point coinTarget;  // where the coins fly, in the coin tray's coordinates
    int idleLimit = 40;          // frames of waiting before the coins fly by themselves
    int returnFlag = 0;          // the level whose return flag is set; 0 for none
    // What Replay resets before the level starts again (host may be null).
    void (*replayResets)(LevelBoard& board, shell::SWCClass* host) = nullptr;
};

// The clip classes of the level-complete screen that carry frame scripts,
// with the frames their scripts sit on.
struct LevelUpClips {
    std::string cheer{};  // plays at the cheer label, hands over to the throw
    int cheerLastFrame = 9;
    std::string coinThrow{};  // plays at "throwdiamonds"
    int throwCoinFrame = 5;
    int throwLastFrame = 8;
    bool throwLaughs = true;
    std::string coin{};  // the 18 coins dl1 .. dl18
    bool coinServesTaskPopup = false;  // level 5: the coins also live in the hub's task popup
    std::string coinDrop{};  // diamondAdd of the panel counter
    int coinDropLastFrame = 11;
    std::string endGame{};  // switches to its second look once per screen
    std::string panel{};    // levelUp
    bool panelHidesButtons = true;
    std::string coinCollect{};  // diamondsAdded; "" where the panel has none
    std::string playButton{};   // level 4's play-button clip; "" elsewhere
};

struct LevelProfile {
    int number = 1;
    std::string mainClass;      // "Level1"
    // Suffix of the art classes the frame names besides those above
    // ("_Level1": "CoinCounter_Level1", "HintHand_Level1" ...).
    std::string artSuffix;
    int resumeMusic = 70;    // what Play and the back key bring back
    int resumeEffects = 100;
    bool savesOnLeaving = false;  // the record is saved before every hand-over
    // The controller builds the link table and passes the host's portal code
    // on to the links (levels 6 to 9); the others keep "GP".
    bool forwardsPortal = false;
    bool keepsAwake = false;    // every return to the foreground keeps the screen awake
    // Unloading takes the pause and level-complete screens down in the same
    // pass as the activity (else they are left for the next pass).
    bool clearsAtOnce = false;
    LevelSoundIds sounds;
    std::unique_ptr<audio::SoundCatalogue> (*makeCatalogue)(platform::SoundMixer& mixer) = nullptr;
    // True when a start should play the level music again (from its start
    // when it was stopped); clears the replay flag it reads.
    bool (*takeMusicRestart)(LevelBoard& board) = nullptr;
    IntroRow intro;
    PauseRow pause;
    LevelUpRow levelUp;
    LevelUpClips clips;

    std::string art(const char* stem) const { return stem + artSuffix; }
};

}  // namespace level
