/*
 * Handles taps on the title screen. Welcome calls init whenever it shows or raises the screen;
 * from then on onClick sorts taps by instance name and passes them to the module, the settings
 * drop-down or the sound catalogue. Play works even during the intro, while the other buttons wait
 * until the panel rests.
 */
#include "menus/title/welcome_screen.hpp"

#include "shell/settings_drop_down.hpp"
#include "menus/title/welcome.hpp"
#include "platform/runtime.hpp"
#include "shell/swc_class.hpp"

namespace menus {

namespace {

using Sounds = audio::SoundController_Welcome;

}  // namespace

Welcome* WelcomeScreen::module() const { return dynamic_cast<Welcome*>(parent()); }

void WelcomeScreen::init() {
    addEventListener(platform::EventType::Click, this, &WelcomeScreen::onClick);
    WelcomeShared& s = Welcome::statics(runtime()->classes());
    if (!s.oneTimeTrans) {
        // Jumping to "stop" also puts the panel at rest, so its buttons respond at once.
        clip("pomsy").gotoAndStop("stop");
        panel().gotoAndStop("stop");
    } else {
        // The intro plays once per run, on the first title screen.
        s.oneTimeTrans = false;
    }
}

void WelcomeScreen::removeListeners() {
    removeEventListener(platform::EventType::Click, this, &WelcomeScreen::onClick);
}

bool WelcomeScreen::panelAtRest() const {
    std::string label = panel().currentLabel();
    return label == "stop" || label == "end";
}

void WelcomeScreen::playSelection() {
    if (Sounds* sc = Welcome::statics(runtime()->classes()).soundController.get())
        sc->playSound(Sounds::SOUND_SELECTION);
}

void WelcomeScreen::closeDropDown() { shell::closeSettings(settings()); }

void WelcomeScreen::onClick(platform::Event& e) {
    if (!canClick) return;
    str = e.targetName;
    if (str == "btnPlay") {
        Welcome* m = module();
        if (!m) return;
        playSelection();
        // removeWelcome clears the module's reference to this screen, after which clearGraphics no
        // longer finds it to unhook. The listener therefore goes first, which also keeps a second
        // tap from requesting another switch.
        removeListeners();
        m->removeWelcome();
        return;
    }
    // Every other button waits for the panel to rest.
    if (!panelAtRest()) return;
    Welcome* m = module();
    if (str == "BtnInstruction") {
        // The title stays beneath the sub-screen and the back key reveals it as it was left, so
        // the drop-down is closed beforehand.
        closeDropDown();
        if (m) m->createInstruction();
        playSelection();
    } else if (str == "BtnCredit") {
        closeDropDown();
        if (m) m->createCredit();
        playSelection();
    } else if (str == "BtnRate") {
        closeDropDown();
        if (m) m->createRateScreen();
        playSelection();
    } else if (str == "BtnSetting") {
        // Screen, module, host.
        shell::toggleSettings(settings(), ancestorAs<shell::SWCClass>(2));
        playSelection();
    } else if (str == "hitAll") {
        closeDropDown();
    } else if (str == "BtnFacebook" || str == "BtnMoreGame") {
        // The more-games clip opens its page itself; Facebook opens nothing.
        closeDropDown();
        playSelection();
    }
}

}  // namespace menus
