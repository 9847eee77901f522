#pragma once
// The level map module ("selection"): its main class Selection shows the map
// screen with the map music at 30 frames per second, copies the starter
// bonus flag out of the record (and writes it back when the bonus is
// granted), answers the back key (to the title menu, or, while the bonus
// panel waits, the grant), applies the mute switches and the foreground and
// background volumes, and asks the host for the level or the title menu the
// child picks. Nothing is saved on leaving.

#include <functional>
#include <string>

#include "menus/map/map_sounds.hpp"
#include "menus/menu_module.hpp"
#include "platform/node_ref.hpp"

namespace menus {

class SelectionScreen;

struct SelectionShared : MenuShared<audio::SoundController_Selection> {
    std::string GameState = "selection";  // "selection", or "bonus" while the bonus panel shows
    bool getOneTimeBonus = false;         // the starter bonus is due (copied from the record)
    bool isStart = false;                 // Pomsy's greeting is due (set when the bonus panel closes)
};

class Selection : public MenuOf<SelectionShared> {
public:
    Selection() : MenuOf(audio::SoundController_Selection::MUSIC_SELECTION) {}

    // --- the host's contract ----------------------------------------------------
    void Main() override;
    void checkMuteOrUnmute() override;
    void onBackPressed_Game() override;
    void clearGraphics() override;

    // --- for the map screen, the bonus panel and the toggles ----------------------
    // Leaves for "level1", "Level2" .. "Level9" or "welcome" when the
    // handler asking has returned, then runs `afterwards`.
    void requestModule(const std::string& swfName, std::function<void()> afterwards = {});
    // The leaving itself: the map and its music go, the host loads the module.
    void loadNextSWF(const std::string& swfName);
    void removeBonus();
    void updateScore();
    void updateSharedObject();

    void handleActive() override;

    SelectionScreen* selection() const;

private:
    void initSharedObject();
    void initialise();
    void createSelection();
    // Music 70 and effects 100 where the switch is clear and the
    // application is in the foreground; 0 otherwise.
    void setEntryVolumes();

    platform::NodeRef selection_;
};

// The classes of the map's art that carry code.
namespace mapclass {
inline constexpr const char* kModule = "Selection";
inline constexpr const char* kScreen = "SelectionScreen";
inline constexpr const char* kBonus = "StarterBonus";
inline constexpr const char* kCoinDrop = "coin_dropretrncopy_308";
inline constexpr const char* kWalk = "pomsyin_202";
inline constexpr const char* kSpeech = "inpomsy_Selection";
inline constexpr const char* kStanding = "Babyfront_Stadnd_normalcopy2_214";
inline constexpr const char* kLock = "lock__130";
inline constexpr const char* kTag = "levelTag_Selection";
inline constexpr const char* kLevel1Button = "levelOneButton_Selection";
inline constexpr const char* kLevelButton = "levelButton_Selection";
inline constexpr const char* kHand = "hand_Selection";
inline constexpr const char* kTutorial = "tutorial_Selection";
inline constexpr const char* kCounter = "diamondMc_Selection";
inline constexpr const char* kSettings = "BtnSetting_Selection";
inline constexpr const char* kDropDown = "inbtns_Selection";
}  // namespace mapclass

}  // namespace menus
