/*
 * Runs the map screen: it prepares the level buttons, times Pomsy's hints and turns taps into
 * actions. Construction opens a due bonus panel and adds the listeners; init follows once the
 * module is the parent, because the host is reached through it. From then on onEnter advances the
 * hint timer each frame and onDown handles clicks by target name. The two meet the guide's code
 * through isWait, timeCounter1 and canClick, and the greeting is requested through the shared
 * isStart flag.
 */
#include "menus/map/selection_screen.hpp"

#include "shell/settings_drop_down.hpp"
#include "menus/map/map_clips.hpp"
#include "menus/map/selection.hpp"
#include "platform/runtime.hpp"
#include "shell/swc_class.hpp"

namespace menus {

namespace {

using Sounds = audio::SoundController_Selection;

std::string levelName(int n) { return "Level" + std::to_string(n); }

// Accepts "Level7" but rejects "Level1", "level1" and "Level7_Tag". The length is tested first, so
// name[5] is in range.
bool isLevelButton2To9(const std::string& name) {
    return name.size() == 6 && name.starts_with("Level") && name[5] >= '2' && name[5] <= '9';
}

}  // namespace

Selection* SelectionScreen::module() const { return dynamic_cast<Selection*>(parent()); }

shell::SWCClass* SelectionScreen::host() const {
    Selection* m = module();
    return m ? m->host() : nullptr;
}

// Takes the controller from the class statics and not from module(), which is null when the screen
// is no longer the module's child.
void SelectionScreen::playSound(int id) const {
    if (Sounds* sc = Selection::statics(runtime()->classes()).soundController.get()) sc->playSound(id);
}

platform::Clip* SelectionScreen::speechClip() const { return walkClip().childAs<platform::Clip>("inpomsy"); }

// --- made, set up, taken down ---------------------------------------------------------------

void SelectionScreen::constructed() {
    SelectionShared& s = Selection::statics(runtime()->classes());
    // The flag is cleared before the panel opens, so this copy cannot open it twice. The record
    // keeps its own value until Selection::updateSharedObject writes the copy back.
    if (s.getOneTimeBonus) {
        s.getOneTimeBonus = false;
        addBonusScreen();
    }
    addListeners();
}

void SelectionScreen::addListeners() {
    // Both are added only once, and both go with the screen.
    addEventListener(platform::EventType::Click, this, &SelectionScreen::onDown);
    runtime()->addEnterFrame(this, &SelectionScreen::onEnter);
}

void SelectionScreen::removeListeners() {
    removeEventListener(platform::EventType::Click, this, &SelectionScreen::onDown);
    if (platform::Runtime* rt = runtime()) rt->removeEnterFrame(this, &SelectionScreen::onEnter);
}

void SelectionScreen::init() {
    need("btnSkip").visible = false;
    // A tap on a lock or a tag reaches the level button beneath.
    for (int n = 2; n <= 9; ++n) {
        for (const char* suffix : {"_Lck", "_Tag"}) {
            platform::Node& cover = need(levelName(n) + suffix);
            // Both switches are needed: one takes the cover itself out of pointer input, the other
            // its children. Otherwise the target name would be something like "Level3_Lck", which
            // onDown does not treat as a level.
            cover.mouseEnabled = false;
            cover.mouseChildren = false;
        }
    }
    if (shell::SWCClass* h = host()) {
        clip("diamondMc").text("txtDiamonds").text = std::to_string(h->gameData.TotalDiamonds);
        bool fromLevel = false;
        // Level 9 is left out, so coming back from it starts the ordinary hint timer instead of
        // calling her at once.
        for (int n = 1; n <= 8; ++n) fromLevel = fromLevel || h->gameData.returnFrom(n);
        if (fromLevel) {
            const auto& d = h->gameData;
            // Near the levels 7 and 8 buttons when one of them is next.
            bool left = (d.isReturnL6 && !d.isLevel7Done) || (d.isReturnL7 && !d.isLevel8Done);
            // Returning from level 6 with level 7 not done puts her at x 98.65; returning from
            // level 3 puts her at 430.65. callPomsy sets the place again when selDiag holds a
            // level, so these values count only while it is empty.
            platform::Clip& walk = walkClip();
            walk.x = left ? 98.65 : 430.65;
            walk.y = 636.8;
            callPomsy();
        } else {
            isWait = true;
            timeCounter1 = 0;
        }
    }
    unlockThing();
}

void SelectionScreen::unlockThing() {
    // Also after an arrival from a level, so that she gives a hint.
    isWait = true;
    // Progress is not consulted: levels 2 to 9 are all opened, with their tags and locks sent to
    // the blank label.
    for (const char* suffix : {"_Tag", "_Lck"}) {
        for (int n = 2; n <= 9; ++n) {
            clip(levelName(n) + suffix).gotoAndStop("blank");
            clip(levelName(n)).gotoAndStop("unlock");
        }
    }
}

// --- every frame -----------------------------------------------------------------------------------

void SelectionScreen::onEnter() {
    platform::Clip& counter = clip("diamondMc");
    if (shell::SWCClass* h = host()) counter.text("txtDiamonds").text = std::to_string(h->gameData.TotalDiamonds);
    counter.gotoAndStop(2);
    // isStart stays set until afterPomsyCome clears it, so this branch repeats each frame while
    // she walks in. callPomsy drops the repeats because her clip has left frame 1, and a false
    // isWait keeps the hint timer still.
    if (Selection::statics(runtime()->classes()).isStart) {
        isWait = false;
        callPomsy();
    }
    if (isWait) {
        // The timer stands still while the bonus panel shows.
        if (bonus()) return;
        if (++timeCounter1 >= kHintFrames) {
            timeCounter1 = 0;
            // The level is chosen before the call because callPomsy reads selDiag to decide where
            // she stands.
            callRandomLevelExp();
            callPomsy();
        }
    }
}

// --- taps --------------------------------------------------------------------------------------------------

void SelectionScreen::onDown(platform::Event& e) {
    str = e.targetName;
    Selection* m = module();
    const bool attached = m && m->host();
    // A tap that leaves the map does nothing more on it.
    bool leaving = false;
    if (str == "btnCollect") {
        if (bonusWaiting()) {
            platform::Clip& anim = bonus()->panel().clip("diamondAnim");
            // Only a resting animation is started, so a second tap cannot restart it. Its frame 10
            // then grants the bonus and plays the panel's closing, whereas Close grants and
            // removes the panel at once.
            if (anim.currentFrame() == 1) anim.gotoAndPlay(2);
            playSound(Sounds::SOUND_CLICK);
        }
    } else if (str == "btnClose") {
        if (bonusWaiting()) {
            updateBonus();
            removeBonusScreen();
            playSound(Sounds::SOUND_CLICK);
        }
    } else if (str == "level1") {
        // Level 1 works also while Pomsy greets the child.
        if (attached) {
            clip("level1").gotoAndStop("anim");
            m->requestModule("level1");
            leaving = true;
        }
    } else if (isLevelButton2To9(str)) {
        // Unlike level 1, these buttons also wait for canClick, which afterPomsyGone sets once she
        // has left.
        if (canClick && attached) {
            isWait = false;
            m->requestModule(str);
            leaving = true;
        }
    } else if (str == "BtnSetting") {
        shell::toggleSettings(clip("BtnSetting"), host());
        playSound(Sounds::SOUND_CLICK);
    } else if (str == "BtnHome") {
        // Heard at the volume the leaving left: none.
        auto click = [self = ref()] {
            // The click may run after the screen has been taken down, so it goes through a
            // reference that is checked and not through a captured this.
            if (auto* screen = self.as<SelectionScreen>()) screen->playSound(Sounds::SOUND_CLICK);
        };
        if (m) {
            m->requestModule("welcome", std::move(click));
            leaving = true;
        } else {
            click();
        }
    } else if (str == "btnSkip") {
        skip();
    }
    // The settings drop-down is left alone if the tap is leaving the map or has taken the screen
    // off the stage.
    if (leaving || !onStage()) return;
    shell::closeSettingsUnlessOn(childAs<platform::Clip>("BtnSetting"), str);
}

}  // namespace menus
