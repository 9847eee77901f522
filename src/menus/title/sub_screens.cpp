/*
 * Runs the instructions, credits and rate screens, which share one pattern. Welcome calls init
 * each time it opens one, and a single handler then sorts events by the name of the instance
 * touched. Leaving goes through backToTitle, which asks the parent Welcome to restore the title
 * and drop the screen; links go to URLHandler and leave the screen listening.
 */
#include "menus/title/sub_screens.hpp"

#include "links/game_url.hpp"
#include "links/url_handler.hpp"
#include "menus/title/welcome.hpp"
#include "platform/runtime.hpp"

namespace menus {

namespace {

using Sounds = audio::SoundController_Welcome;

void playSelection(const platform::Node& from) {
    if (Sounds* sc = Welcome::statics(from.runtime()->classes()).soundController.get())
        sc->playSound(Sounds::SOUND_SELECTION);
}

// Back to the title screen: it goes on top and is re-initialised, then the
// sub-screen is removed.
template <class Remove>
void backToTitle(platform::Node& screen, Remove remove) {
    // The parent is looked up first, because removal detaches the screen. createWelcome also runs
    // the title screen's init, which hooks its clicks again. If the parent is not a Welcome, only
    // the sound plays.
    if (auto* m = dynamic_cast<Welcome*>(screen.parent())) {
        m->createWelcome();
        (m->*remove)();
    }
    // The screen is still usable here although already removed: it is destroyed at the end of the
    // current event.
    playSelection(screen);
}

}  // namespace

// --- instructions ---------------------------------------------------------------------------

void Instruction_Featherly::init() {
    addEventListener(platform::EventType::MouseDown, this, &Instruction_Featherly::onPress);
}

void Instruction_Featherly::stopListening() {
    removeEventListener(platform::EventType::MouseDown, this, &Instruction_Featherly::onPress);
}

void Instruction_Featherly::onPress(platform::Event& e) {
    if (e.targetName != "BtnBack") return;
    // Unhooked before the screen goes, so it cannot answer another press on its way out.
    stopListening();
    backToTitle(*this, &Welcome::removeInstruction);
}

// --- credits ------------------------------------------------------------------------------------

void CreditScreen_Featherly::init() {
    addEventListener(platform::EventType::MouseDown, this, &CreditScreen_Featherly::onPress);
}

void CreditScreen_Featherly::stopListening() {
    removeEventListener(platform::EventType::MouseDown, this, &CreditScreen_Featherly::onPress);
}

void CreditScreen_Featherly::onPress(platform::Event& e) {
    platform::ClassSpace& space = runtime()->classes();
    if (e.targetName == "BtnBack") {
        stopListening();
        backToTitle(*this, &Welcome::removeCredit);
    } else if (e.targetName == "ourURL") {
        links::URLHandler::openSiteURL(space);
    } else if (e.targetName == "btnQVGUrl") {
        links::URLHandler::openAddress(space, links::URLHandler::QVGLogo());
    } else if (e.targetName == "btnKMRUrl") {
        links::URLHandler::openAddress(space, links::URLHandler::KMRLogo());
    }
}

// --- rate -------------------------------------------------------------------------------------------

void RateScreen_Featherly::init() { addEventListener(platform::EventType::Click, this, &RateScreen_Featherly::onTap); }

// This screen listens for Click where the other two use MouseDown; the type and handler must match
// those given in init.
void RateScreen_Featherly::stopListening() {
    removeEventListener(platform::EventType::Click, this, &RateScreen_Featherly::onTap);
}

void RateScreen_Featherly::onTap(platform::Event& e) {
    const std::string& name = e.targetName;
    if (name == "BtnYes1" || name == "BtnYes2") {
        playSelection(*this);
        // The key selects this game's own entry; the portal comes from the last setPortal call.
        links::URLHandler::getGameLink(runtime()->classes(), links::kOwnProductKey);
    } else if (name == "BtnNo" || name == "BtnBack") {
        stopListening();
        backToTitle(*this, &Welcome::removeRateScreen);
    }
}

}  // namespace menus
