/*
 * Runs the level map from entry to leaving: it sets up sound and the bonus flag, creates the
 * screen, and takes both down again when another module is asked for. Main drives the entry; after
 * that the host, the screen and the bonus panel call in. The screen is held through selection_,
 * which is empty before creation and after teardown, so methods that use it test for null. Volumes
 * follow the mute switches and gameIsActive, and teardown sets them to 0.
 */
#include "menus/map/selection.hpp"

#include "menus/map/map_clips.hpp"
#include "menus/map/selection_screen.hpp"
#include "platform/runtime.hpp"
#include "shell/swc_class.hpp"

namespace menus {

namespace {

// The screen counts its hint delay in frames, so this rate also decides how long that delay lasts
// in seconds.
constexpr double kMapFrameRate = 30;

}  // namespace

SelectionScreen* Selection::selection() const { return selection_.as<SelectionScreen>(); }

// --- start ------------------------------------------------------------------------------

void Selection::Main() {
    // The order matters. setEntryVolumes does nothing without a sound controller, and the screen
    // reads the bonus flag while it is being constructed, so initSharedObject has to run before
    // initialise.
    makeSounds();
    setEntryVolumes();
    listenLifecycle();
    initSharedObject();
    initialise();
}

void Selection::setEntryVolumes() {
    shell::SWCClass* h = host();
    Sounds* sc = soundController();
    if (!h || !sc) return;
    sc->setMusicVolume(!h->MUSIC_OFF && h->gameIsActive ? kMusicVolume : 0);
    sc->setSoundVolume(!h->SOUND_OFF && h->gameIsActive ? kEffectsVolume : 0);
}

void Selection::initSharedObject() {
    if (shell::SWCClass* h = host()) statics().getOneTimeBonus = h->gameData.getOneTimeBonus;
}

void Selection::initialise() {
    takeStageFocus();
    // The rate stays at 30 for the rest of the run.
    runtime()->stage().frameRate = kMapFrameRate;
    createSelection();
}

void Selection::createSelection() {
    statics().GameState = "selection";
    // No map yet: this only silences the module.
    clearGraphics();
    SelectionScreen* map = selection();
    if (!map) {
        // Its constructor opens the bonus panel when the bonus is due.
        map = add(runtime()->create<SelectionScreen>(mapclass::kScreen));
        selection_ = map->ref();
    }
    // clearGraphics has just set both volumes to 0, so they are set again before the music starts.
    setEntryVolumes();
    if (Sounds* sc = soundController()) sc->playMusic(Sounds::MUSIC_SELECTION);
    // Called only after add, because the screen finds the host through its parent. Before that,
    // init would skip the diamond total and the choice of how Pomsy starts.
    map->init();
}

// Gives the same volumes as setEntryVolumes, but at the moment a switch changes. With the music
// switch off and the effects switch on in the foreground, the result is music 0 and effects
// kEffectsVolume; in the background both are 0.
void Selection::checkMuteOrUnmute() {
    shell::SWCClass* h = host();
    Sounds* sc = soundController();
    if (!h || !sc) return;
    sc->setMusicVolume(h->MUSIC_OFF ? 0 : (h->gameIsActive ? kMusicVolume : 0));
    sc->setSoundVolume(h->SOUND_OFF ? 0 : (h->gameIsActive ? kEffectsVolume : 0));
}

// --- lifecycle -----------------------------------------------------------------------------

void Selection::handleActive() {
    if (lifecycle()) lifecycle()->setKeepAwake(true);
    shell::SWCClass* h = host();
    Sounds* sc = soundController();
    if (!h || !sc) return;
    // The host's own handler ran first, so gameIsActive is already true.
    if (!h->MUSIC_OFF && h->gameIsActive) sc->setMusicVolume(kMusicVolume);
    if (!h->SOUND_OFF && h->gameIsActive) sc->setSoundVolume(kEffectsVolume);
}

// --- back key ----------------------------------------------------------------------------------

void Selection::onBackPressed_Game() {
    const std::string& state = statics().GameState;
    if (state == "selection") {
        requestModule("welcome");
    } else if (state == "bonus") {
        // Only while the panel waits, as its Close button.
        SelectionScreen* map = selection();
        if (!map || !map->bonusWaiting()) return;
        // removeBonus ends by rewriting the counters, so it comes after the grant.
        map->updateBonus();
        removeBonus();
    }
}

// --- for the screen ---------------------------------------------------------------------------------

void Selection::removeBonus() {
    if (SelectionScreen* map = selection()) map->removeBonusScreen();
    updateScore();
}

void Selection::updateScore() {
    shell::SWCClass* h = host();
    SelectionScreen* map = selection();
    if (!h || !map) return;
    const std::string total = std::to_string(h->gameData.TotalDiamonds);
    map->clip("diamondMc").text("txtDiamonds").text = total;
    // The panel has a counter of its own, which must show the same total as the one on the map
    // while the panel exists.
    if (StarterBonus* panel = map->bonus()) panel->panel().clip("diamondMc").text("txtDiamonds").text = total;
}

void Selection::updateSharedObject() {
    shell::SWCClass* h = host();
    if (!h) return;
    // The reverse of initSharedObject: the module's copy of the flag goes back into gameData
    // before the host's update is called.
    h->gameData.getOneTimeBonus = statics().getOneTimeBonus;
    h->updateSharedObject();
}

// --- leaving -------------------------------------------------------------------------------------------

void Selection::requestModule(const std::string& swfName, std::function<void()> afterwards) {
    // The name is captured by value because the switch runs after the asking handler has returned,
    // when the caller's string may be gone.
    requestSwitch([this, swfName] { loadNextSWF(swfName); }, std::move(afterwards));
}

void Selection::loadNextSWF(const std::string& swfName) {
    if (SelectionScreen* map = selection()) {
        if (Sounds* sc = soundController()) sc->stopMusic(Sounds::MUSIC_SELECTION);
        // Done while the screen is still in the tree, since removeListeners reaches the
        // enter-frame list through runtime() and skips it when that is null.
        map->removeListeners();
        if (map->parent() == this) removeChild(map);
        selection_ = platform::NodeRef();
    }
    // With selection_ already empty, this call only stops the coin sound and sets both volumes to
    // 0.
    clearGraphics();
    // Nothing is saved on leaving the map.
    if (shell::SWCClass* h = host()) h->loadRequiredGame(swfName);
}

// Works in two stages. Silencing happens even without a map, which createSelection relies on; the
// rest, including the host's stopAllSounds, runs only when there is a screen to take down.
void Selection::clearGraphics() {
    Sounds* sc = soundController();
    if (sc) {
        sc->stopSound(Sounds::SOUND_COINS_ADDED);
        sc->setMusicVolume(0);
        sc->setSoundVolume(0);
    }
    SelectionScreen* map = selection();
    if (!map) return;
    map->stopAll();
    map->removeAllChildren();
    if (sc) {
        sc->stopCurrentSound();
        sc->stopCurrentMusic();
        sc->stopAllSoundEffects();
        sc->stopAllMusics();
    }
    map->removeListeners();
    if (map->parent() == this) removeChild(map);
    if (shell::SWCClass* h = host()) h->stopAllSounds();
    selection_ = platform::NodeRef();
    // Memory is given back when the removed map is destroyed at the end of
    // the current event.
}

}  // namespace menus
