/*
 * Makes a menu ready before its own Main: construction sets a default link portal and halts the
 * clip, and a later setPortal call replaces the portal, borrowing the host's link opener when a
 * host is attached.
 */
#include "menus/menu_module.hpp"

#include "audio/sound_catalogue.hpp"
#include "links/url_handler.hpp"
#include "platform/runtime.hpp"
#include "shell/swc_class.hpp"

namespace menus {

void MenuModule::constructed() {
    platform::ClassSpace& space = runtime()->classes();
    (void)links::URLHandler(space);  // rebuilds the link table
    links::URLHandler::setPortal(space, "GP");
    stop();
}

void MenuModule::setPortal(const std::string& pType) {
    platform::ClassSpace& space = runtime()->classes();
    if (shell::SWCClass* h = host()) links::URLHandler::useOpener(space, &h->services().links);
    links::URLHandler::setPortal(space, pType);
}

platform::ClassSpace& MenuModule::classes() const { return runtime()->classes(); }

platform::SoundMixer* MenuModule::hostMixer() const {
    shell::SWCClass* h = host();
    return h ? &h->mixer() : nullptr;
}

void MenuModule::takeStageFocus() {
    platform::Stage& stage = runtime()->stage();
    stage.focus = ref();
    stage.focusRect = false;
}

// Only the volumes drop; the mute flags stay as they are, so handleActive can still tell which
// volumes to bring back.
void MenuModule::pauseGame() {
    if (audio::SoundCatalogue* sc = menuSounds()) {
        sc->setMusicVolume(0);
        sc->setSoundVolume(0);
    }
}

}  // namespace menus
