#pragma once
// The title menu module ("welcome"): its main class Welcome shows the title
// screen with the title music, opens and closes the instructions, credits
// and rate screens, keeps the host's state word in step ("menu1" while the
// title screen is alone, so the host answers the back key with its exit
// screen; "play" while a sub-screen is open, so the key closes it), applies
// the mute switches and the foreground and background volumes, and hands
// over to the level map when the child presses Play. It saves nothing.

#include <string>

#include "menus/title/title_sounds.hpp"
#include "menus/menu_module.hpp"
#include "platform/node_ref.hpp"

namespace menus {

class WelcomeScreen;
class Instruction_Featherly;
class CreditScreen_Featherly;
class RateScreen_Featherly;

struct WelcomeShared : MenuShared<audio::SoundController_Welcome> {
    std::string GameState = "menu";  // "menu", "instruction", "credit", "rateScreen"
    bool oneTimeTrans = true;        // the title's intro is still due in this run
};

class Welcome : public MenuOf<WelcomeShared> {
public:
    Welcome() : MenuOf(audio::SoundController_Welcome::MUSIC_INGAME) {}

    // --- the host's contract ----------------------------------------------------
    void Main() override;
    void checkMuteOrUnmute() override;
    void onBackPressed_Game() override;
    void clearGraphics() override;

    // --- for the screens -----------------------------------------------------------
    void createWelcome();
    void removeWelcome();  // Play: hand over to the map
    void createInstruction();
    void removeInstruction();
    void createCredit();
    void removeCredit();
    void createRateScreen();
    void removeRateScreen();

    void handleActive() override;

    WelcomeScreen* welcome() const;
    Instruction_Featherly* instruction() const;
    CreditScreen_Featherly* credit() const;
    RateScreen_Featherly* rateScreen() const;

private:
    void initialise();
    void loadNextSWF();
    // Shows a sub-screen: state words, made if absent, on top, init.
    template <class Screen>
    Screen* openSubScreen(platform::NodeRef& field, const char* className, const char* state);
    void closeSubScreen(platform::NodeRef& field);

    platform::NodeRef welcome_;
    platform::NodeRef instruction_;
    platform::NodeRef credit_;
    platform::NodeRef rateScreen_;
};

// The classes of the title menu's art that carry code.
namespace titleclass {
inline constexpr const char* kModule = "Welcome";
inline constexpr const char* kScreen = "WelcomeScreen";
inline constexpr const char* kInstruction = "Instruction_Featherly";
inline constexpr const char* kCredit = "CreditScreen_Featherly";
inline constexpr const char* kRate = "RateScreen_Featherly";
inline constexpr const char* kPanel = "all_buttons_69";
inline constexpr const char* kMoreGames = "mc_moreGamesF_90";
inline constexpr const char* kMakerLogo = "ZandorEntertainment_8";
inline constexpr const char* kPomsy = "pomsyTitle_Featherly";
inline constexpr const char* kSettings = "BtnSetting_Featherly";
inline constexpr const char* kDropDown = "inbtns_Featherly";
}  // namespace titleclass

}  // namespace menus
