/*
 * Runs one visit of a level: Main makes the catalogue and the pause screen and shows the intro,
 * startActivity swaps in an activity, createLevelUp replaces that with the level-complete screen,
 * and loadNextSWF leaves. Switches asked for by a screen go through requestSwitch, so its handler
 * returns before the screen is taken apart. What shows is tracked by node references, and the
 * teardown methods empty them as they detach. State, mutes and the catalogue live in the board,
 * which outlasts the controller.
 */
#include "level/level_controller.hpp"

#include "level/intro_screen.hpp"
#include "level/level_activity.hpp"
#include "level/level_up_screen.hpp"
#include "level/pause_screen.hpp"
#include "links/url_handler.hpp"
#include "platform/runtime.hpp"
#include "shell/swc_class.hpp"

namespace level {

namespace {

constexpr platform::Rect kVisibleArea{0, 0, platform::Stage::kWidth, platform::Stage::kHeight};
constexpr double kLevelFrameRate = 30;

}  // namespace

// Profile, board and rows are kept by reference and must outlive the controller; the default empty
// list is a namespace-level object for that reason.
LevelController::LevelController(const LevelProfile& profile, LevelBoard& board, const ActivityRows& activities)
    : profile_(profile), board_(board), activities_(activities) {}

// Defined here, where PauseScreen is a complete type, because the header only declares it and the
// unique_ptr member has to delete it.
LevelController::~LevelController() = default;

// The search begins at the parent, so a controller passed in is not its own answer.
LevelController* levelAbove(const platform::Node& node) {
    for (platform::Node* n = node.parent(); n; n = n->parent())
        if (auto* level = dynamic_cast<LevelController*>(n)) return level;
    return nullptr;
}

std::function<void()> soundOf(LevelBoard& board, int id) {
    // The catalogue is looked up when the function runs, not when it is made, so one replaced in
    // between is the one that plays. The board is held by reference and must still exist then.
    return [&board, id] {
        if (board.soundController && id >= 0) board.soundController->playSound(id);
    };
}

IntroScreen* LevelController::tutorial() const { return tutorial_.as<IntroScreen>(); }
LevelActivity* LevelController::container() const { return container_.as<LevelActivity>(); }
LevelUpScreen* LevelController::levelUp() const { return levelUp_.as<LevelUpScreen>(); }

PauseScreen* LevelController::pauseScreen() const {
    // While the screen is not shown it is owned here; once this pointer is empty, only the node
    // reference can find it.
    if (pauseHeld_) return pauseHeld_.get();
    return pauseScreen_.as<PauseScreen>();
}

bool LevelController::pauseShown() const {
    PauseScreen* p = pauseScreen_.as<PauseScreen>();
    // The reference is set as soon as Main makes the screen, so finding it does not prove that it
    // shows; its parent does.
    return p && p->parent() == this;
}

std::string LevelController::gameState() const { return board_.GameState.empty() ? "-" : board_.GameState; }

// --- construction and Main ------------------------------------------------------

void LevelController::constructed() {
    clipRect = kVisibleArea;
    platform::ClassSpace& space = runtime()->classes();
    if (profile_.forwardsPortal) links::URLHandler built(space);
    links::URLHandler::setPortal(space, "GP");
    // The controller's own timeline rests on its first frame.
    stop();
}

void LevelController::setPortal(const std::string& code) {
    platform::ClassSpace& space = runtime()->classes();
    // The logo buttons of the level's screens open pages on this device.
    if (shell::SWCClass* h = host()) links::URLHandler::useOpener(space, &h->services().links);
    // For a level that does not forward the portal, the code passed in is ignored and the value
    // from constructed stays.
    if (profile_.forwardsPortal) links::URLHandler::setPortal(space, code);
}

void LevelController::Main() {
    platform::Runtime& rt = *runtime();
    shell::SWCClass* h = host();
    // Must come before initialise, which sets volumes and starts music through the catalogue. With
    // no host or no factory, the board keeps whatever catalogue it had.
    if (h && profile_.makeCatalogue) board_.soundController = profile_.makeCatalogue(h->mixer());
    pauseHeld_ = rt.create<PauseScreen>(profile_.pause.className);
    pauseScreen_ = pauseHeld_->ref();
    clipRect = kVisibleArea;
    listenLifecycle();
    initialise();
}

void LevelController::initialise() {
    platform::Stage& stage = runtime()->stage();
    stage.focus = ref();
    stage.focusRect = false;
    stage.frameRate = kLevelFrameRate;
    createTutorial();
}

// --- intro ----------------------------------------------------------------------

void LevelController::createTutorial() {
    // A new screen on every visit; one already shown stays.
    IntroScreen* intro = tutorial();
    if (!intro) {
        intro = add(runtime()->create<IntroScreen>(profile_.intro.className));
        tutorial_ = intro->ref();
    }
    board_.GameState = "tutorial";
    setChildIndex(intro, 0);
    intro->init();
    // Without a host both tests below answer no, which would silence the level; this check leaves
    // the volumes as they are instead.
    if (host()) {
        setMusicVolume(hostAllowsMusic() ? kMusicOn : 0);
        setSoundVolume(hostAllowsEffects() ? kEffectsOn : 0);
    }
    // Started after the volumes are set, so with music muted the track runs at 0 and can be turned
    // up later.
    playMusic(profile_.sounds.music);
}

// --- activity slot --------------------------------------------------------------------

const ActivityRow* LevelController::activityRow(const std::string& id) const {
    // The first match wins, so a second row with the same id is never reached.
    for (const ActivityRow& row : activities_)
        if (row.id == id) return &row;
    return nullptr;
}

std::string LevelController::openingActivity() const { return activities_.empty() ? "" : activities_.front().id; }

void LevelController::startLevel() { startActivity(openingActivity()); }

void LevelController::requestStart(std::function<void()> afterwards) {
    requestSwitch([this] { startLevel(); }, std::move(afterwards));
}

void LevelController::requestActivity(const std::string& id, std::function<void()> afterwards) {
    // The id is copied into the function because the caller's string may be gone when the switch
    // is made.
    requestSwitch([this, id] { startActivity(id); }, std::move(afterwards));
}

void LevelController::requestModule(const std::string& name, std::function<void()> afterwards) {
    requestSwitch([this, name] { loadNextSWF(name); }, std::move(afterwards));
}

void LevelController::startActivity(const std::string& id) {
    platform::Runtime* rt = runtime();
    if (!rt) return;
    const ActivityRow* row = activityRow(id);
    // Checked before anything is cleared, so a listed row whose class the runtime does not know
    // also leaves the current screen in place.
    if (!row || !rt->classes().isKnown(row->className)) {
        rt->reportError(profile_.mainClass + ": no activity is named \"" + id + "\"");
        return;
    }
    if (row->clearsPaused) board_.Paused = false;
    // This takes the volumes to 0 on its way, which is why raiseVolumes follows below.
    clearGraphics();
    if (row->beforeMade) row->beforeMade(board_, host());
    auto made = rt->create<LevelActivity>(row->className);
    if (row->beforeAttach) row->beforeAttach(board_, host());
    // Every activity starts with the level-complete hand-off behind it.
    board_.isLevelUp = false;
    LevelActivity* activity = add(std::move(made));
    // Recorded before init runs, so code called from init already finds the activity through
    // container().
    container_ = activity->ref();
    if (row->setsGameState) board_.GameState = "game";
    if (!row->initAfterMusic) activity->init();
    raiseVolumes(row->volumes);
    // The first Start lets the intro's music play on; after Replay or a
    // hand-over the teardown stopped it, and it starts again.
    const bool music = row->music == StartMusic::Always ||
                       (profile_.takeMusicRestart && profile_.takeMusicRestart(board_));
    // A row's track of 0 or more wins; -1 falls back to the level music, and if that is negative
    // too, playMusic does nothing.
    if (music) playMusic(row->track >= 0 ? row->track : profile_.sounds.music);
    if (row->initAfterMusic) activity->init();
}

void LevelController::raiseVolumes(StartVolumes rule) {
    if (!host()) return;
    // With music muted and effects allowed, FollowHost sets 0 and 100, while the other rule sets
    // effects to 100 and does not touch the music.
    if (rule == StartVolumes::FollowHost) {
        setMusicVolume(hostAllowsMusic() ? kMusicOn : 0);
        setSoundVolume(hostAllowsEffects() ? kEffectsOn : 0);
        return;
    }
    if (hostAllowsMusic()) setMusicVolume(kMusicOn);
    if (hostAllowsEffects()) setSoundVolume(kEffectsOn);
}

// --- level-up hand-off ------------------------------------------------------------------

void LevelController::createLevelUp() {
    // The picture has to be taken while the activity is still attached, or it would be missing
    // from the backdrop.
    getLevelUpImage();
    clearGraphicsLevelUp();
    LevelUpScreen* screen = add(runtime()->create<LevelUpScreen>(profile_.levelUp.className));
    levelUp_ = screen->ref();
    board_.GameState = "game";
    screen->init();
}

void LevelController::getLevelUpImage() {
    platform::Bitmap* bmp = levelBmp();
    if (!bmp) {
        bmp = static_cast<platform::Bitmap*>(
            addChildAt(std::make_unique<platform::Bitmap>(platform::Stage::kWidth, platform::Stage::kHeight), 0));
        bmp->name = "levelBmp";
        levelBmp_ = bmp->ref();
    }
    // The whole level as it shows now, an earlier completion's picture
    // included; it stays at the bottom for the rest of the visit.
    bmp->draw(*this);
    setChildIndex(bmp, 0);
}

void LevelController::clearGraphicsLevelUp() {
    LevelActivity* activity = container();
    if (!activity) return;
    // Clips are stopped while still attached, since the walk could not reach them after
    // removeAllChildren.
    stopAll(*activity);
    activity->removeAllChildren();
    // The music goes on under the level-complete screen.
    if (auto* s = sounds()) {
        s->stopCurrentSound();
        s->stopAllSoundEffects();
    }
    activity->removeListeners();
    removeChild(activity);
    container_ = platform::NodeRef();
}

// --- teardown --------------------------------------------------------------------------

void LevelController::stopAll(platform::Node& content) {
    if (auto* clip = dynamic_cast<platform::Clip*>(&content)) {
        // A clip's own stopAll handles what lies below it, so the recursion here only passes
        // through nodes that are not clips.
        clip->stopAll();
        return;
    }
    for (std::size_t i = 0; i < content.numChildren(); ++i) stopAll(*content.childAt(i));
}

void LevelController::tearDownActivity(LevelActivity& activity, bool stopEverySound) {
    // The caller must empty container_ afterwards, as clearGraphics does; this method leaves it
    // alone.
    stopAll(activity);
    activity.removeAllChildren();
    if (auto* s = sounds()) {
        s->stopCurrentSound();
        s->stopCurrentMusic();
        s->stopAllSoundEffects();
        s->stopAllMusics();
    }
    activity.removeListeners();
    // The activity may be destroyed by this removal, so nothing after it may use the reference.
    if (activity.parent() == this) removeChild(&activity);
    if (stopEverySound)
        if (shell::SWCClass* h = host()) h->stopAllSounds();
}

void LevelController::clearGraphics() {
    setMusicVolume(0);
    setSoundVolume(0);
    removeIntro();
    if (LevelActivity* activity = container()) {
        tearDownActivity(*activity, true);
        container_ = platform::NodeRef();
        // Unless the profile clears at once, a pass that removed an activity ends here. The next
        // call finds no activity and goes on to the pause and level-complete screens.
        if (!profile_.clearsAtOnce) return;
    }
    removePauseScreen();
    removeLevelUp();
}

void LevelController::removeIntro() {
    IntroScreen* intro = tutorial();
    if (!intro) return;
    intro->remove();
    if (intro->parent() == this) {
        removeChild(intro);
        tutorial_ = platform::NodeRef();
    }
}

void LevelController::removePauseScreen() {
    PauseScreen* pause = pauseScreen();
    if (!pause) return;
    dropPauseSnapshot();
    if (pauseShown()) {
        pause->remove();
        removeChild(pause);
        pauseScreen_ = platform::NodeRef();
    }
    // Reached even when the screen was made but not showing, so a full clearing pass can end with
    // the volumes at 70 and 100 rather than 0.
    if (host()) {
        setMusicVolume(ruleAllowsMusic() ? kMusicOn : 0);
        setSoundVolume(ruleAllowsEffects() ? kEffectsOn : 0);
    }
}

void LevelController::removeLevelUp() {
    LevelUpScreen* screen = levelUp();
    if (!screen) return;
    stopAll(*screen);
    screen->removeAllChildren();
    // Unlike clearGraphicsLevelUp, this stops the music too, because the level-complete screen it
    // played under is going away.
    if (auto* s = sounds()) {
        s->stopCurrentSound();
        s->stopCurrentMusic();
        s->stopAllSoundEffects();
        s->stopAllMusics();
    }
    screen->remove();
    if (screen->parent() == this) removeChild(screen);
    if (shell::SWCClass* h = host()) h->stopAllSounds();
    levelUp_ = platform::NodeRef();
}

// Undoes what a visit leaves in the board and ends the lifecycle listening begun in Main.
// GameState and the visit count are not touched.
void LevelController::resetAll() {
    board_.Paused = false;
    board_.musicOff = false;
    board_.soundOff = false;
    if (auto* s = sounds()) s->stopMusic();
    stopListeningLifecycle();
}

void LevelController::loadNextSWF(const std::string& name) {
    clearGraphics();
    // Emptied after the clearing, and gameState() reports "-" from here on. Without a host the
    // level stays cleared and no module is loaded.
    board_.GameState.clear();
    shell::SWCClass* h = host();
    if (!h) return;
    // Saving comes before the load, since this controller is already detached when that call
    // returns.
    if (profile_.savesOnLeaving) h->gameData.updateSharedObject();
    // Unloads this level (a second clearing pass and resetAll) before the
    // named module starts; this controller is detached when it returns.
    h->loadRequiredGame(name);
}

void LevelController::updateSharedObject() {
    if (shell::SWCClass* h = host()) h->updateSharedObject();
}

void LevelController::updateScore() {
    shell::SWCClass* h = host();
    if (!h) return;
    const std::string total = std::to_string(h->gameData.TotalDiamonds);
    // Either counter may be missing: an activity can return no coin text, and the intro is gone
    // once an activity has started.
    if (LevelActivity* activity = container())
        if (platform::TextField* t = activity->coinText()) t->text = total;
    if (IntroScreen* intro = tutorial())
        if (auto* t = dynamic_cast<platform::TextField*>(intro->findPath("diamondMc/txtDiamonds"))) t->text = total;
}

// --- volumes ---------------------------------------------------------------------------

bool LevelController::hostAllowsMusic() const {
    shell::SWCClass* h = host();
    // No host counts as not allowed, and so does a host in the background, even with its music
    // switch on.
    return h && !h->MUSIC_OFF && h->gameIsActive;
}

bool LevelController::hostAllowsEffects() const {
    shell::SWCClass* h = host();
    return h && !h->SOUND_OFF && h->gameIsActive;
}

// The level's own mute can only take away: with musicOff set the answer is no whatever the host
// says, and with it clear the host decides.
bool LevelController::ruleAllowsMusic() const { return !board_.musicOff && hostAllowsMusic(); }
bool LevelController::ruleAllowsEffects() const { return !board_.soundOff && hostAllowsEffects(); }

void LevelController::setMusicVolume(int percent) {
    // Before the first catalogue exists the request is dropped, not remembered for later.
    if (auto* s = sounds()) s->setMusicVolume(percent);
}

void LevelController::setSoundVolume(int percent) {
    if (auto* s = sounds()) s->setSoundVolume(percent);
}

void LevelController::playMusic(int id) {
    if (auto* s = sounds(); s && id >= 0) s->playMusic(id);
}

}  // namespace level
