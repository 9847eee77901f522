#include "menus/title/welcome.hpp"

#include "menus/title/sub_screens.hpp"
#include "menus/title/welcome_screen.hpp"
#include "platform/runtime.hpp"
#include "shell/swc_class.hpp"

namespace menus {

WelcomeScreen* Welcome::welcome() const { return welcome_.as<WelcomeScreen>(); }
Instruction_Featherly* Welcome::instruction() const { return instruction_.as<Instruction_Featherly>(); }
CreditScreen_Featherly* Welcome::credit() const { return credit_.as<CreditScreen_Featherly>(); }
RateScreen_Featherly* Welcome::rateScreen() const { return rateScreen_.as<RateScreen_Featherly>(); }

// --- start ------------------------------------------------------------------------

void Welcome::Main() {
    makeSounds();
    listenLifecycle();
    initialise();
}

void Welcome::initialise() {
    // The title menu sets no frame rate: it runs at the rate in force.
    takeStageFocus();
    createWelcome();
}

void Welcome::checkMuteOrUnmute() {
    shell::SWCClass* h = host();
    Sounds* sc = soundController();
    if (!h || !sc) return;
    sc->setMusicVolume(h->MUSIC_OFF ? 0 : (h->gameIsActive ? kMusicVolume : 0));
    // Effects come back at full also while the application is away.
    sc->setSoundVolume(h->SOUND_OFF ? 0 : kEffectsVolume);
}

// --- lifecycle --------------------------------------------------------------------------

void Welcome::handleActive() {
    if (lifecycle()) lifecycle()->setKeepAwake(true);
    shell::SWCClass* h = host();
    Sounds* sc = soundController();
    if (!h || !sc) return;
    // The host's own handler ran first, so gameIsActive is already true.
    const WelcomeShared& s = statics();
    if (!s.musicOff && !h->MUSIC_OFF && h->gameIsActive) sc->setMusicVolume(kMusicVolume);
    if (!s.soundOff && !h->SOUND_OFF && h->gameIsActive) sc->setSoundVolume(kEffectsVolume);
}

// --- the title screen ---------------------------------------------------------------------

void Welcome::createWelcome() {
    if (shell::SWCClass* h = host()) h->GameState = "menu1";
    WelcomeScreen* screen = welcome();
    if (!screen) {
        screen = add(runtime()->create<WelcomeScreen>(titleclass::kScreen));
        welcome_ = screen->ref();
    } else {
        // Above an open sub-screen.
        bringToFront(screen);
    }
    screen->init();
    if (Sounds* sc = soundController()) sc->playMusic(Sounds::MUSIC_INGAME);
}

void Welcome::removeWelcome() {
    if (WelcomeScreen* screen = welcome(); screen && screen->parent() == this) removeChild(screen);
    welcome_ = platform::NodeRef();
    if (Sounds* sc = soundController()) sc->stopMusic(Sounds::MUSIC_INGAME);
    requestSwitch([this] { loadNextSWF(); });
}

void Welcome::loadNextSWF() {
    clearGraphics();
    // Nothing is saved on the way to the map.
    if (shell::SWCClass* h = host()) h->loadRequiredGame("selection");
}

// --- sub-screens ----------------------------------------------------------------------------

template <class Screen>
Screen* Welcome::openSubScreen(platform::NodeRef& field, const char* className, const char* state) {
    statics().GameState = state;
    // From now on the host hands the back key to this module.
    if (shell::SWCClass* h = host()) h->GameState = "play";
    auto* screen = field.as<Screen>();
    if (!screen) {
        screen = add(runtime()->create<Screen>(className));
        field = screen->ref();
    } else {
        bringToFront(screen);
    }
    screen->init();
    return screen;
}

void Welcome::closeSubScreen(platform::NodeRef& field) {
    if (shell::SWCClass* h = host()) h->GameState = "menu1";
    statics().GameState = "menu";
    if (platform::Node* screen = field.get(); screen && screen->parent() == this) removeChild(screen);
    field = platform::NodeRef();
}

void Welcome::createInstruction() {
    openSubScreen<Instruction_Featherly>(instruction_, titleclass::kInstruction, "instruction");
}
void Welcome::removeInstruction() { closeSubScreen(instruction_); }
void Welcome::createCredit() { openSubScreen<CreditScreen_Featherly>(credit_, titleclass::kCredit, "credit"); }
void Welcome::removeCredit() { closeSubScreen(credit_); }
void Welcome::createRateScreen() {
    openSubScreen<RateScreen_Featherly>(rateScreen_, titleclass::kRate, "rateScreen");
}
void Welcome::removeRateScreen() { closeSubScreen(rateScreen_); }

void Welcome::onBackPressed_Game() {
    // Only the sub-screen goes: the title screen beneath shows as it was
    // left, without a sound.
    const std::string& state = statics().GameState;
    if (state == "credit")
        removeCredit();
    else if (state == "instruction")
        removeInstruction();
    else if (state == "rateScreen")
        removeRateScreen();
}

// --- leaving ----------------------------------------------------------------------------------

void Welcome::clearGraphics() {
    WelcomeScreen* screen = welcome();
    if (!screen) return;
    screen->removeListeners();
    if (screen->parent() == this) removeChild(screen);
    welcome_ = platform::NodeRef();
    if (Sounds* sc = soundController()) {
        sc->stopAllMusics();
        sc->stopAllSoundEffects();
    }
    if (shell::SWCClass* h = host()) h->stopAllSounds();
    // Memory is given back when the removed screen is destroyed at the end
    // of the current event.
}

}  // namespace menus
