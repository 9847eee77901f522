/*
 * Runs the level-complete screen from the panel's pop-in to the hand-over to another module. The
 * pop-in ends in the cheer, whose clips set isLevelDiamond through their frame scripts; from then
 * on onEveryFrame counts idle frames. A click flies one coin, while a long wait or Next flies them
 * all, and their landing pays the diamonds once under isPointAdded. The landing also starts the
 * counter's drop clip, whose last frame calls afterLevelEnd, and that leaves only if Next was
 * pressed.
 */
#include "level/level_up_screen.hpp"

#include "level/level_controller.hpp"
#include "platform/runtime.hpp"
#include "shell/swc_class.hpp"

namespace level {

namespace {

using platform::TweenProp;

constexpr double kPopInSeconds = 0.6;
constexpr double kFadeSeconds = 0.2;
constexpr double kCoinFlightSeconds = 0.2;
constexpr int kHintAfterFrames = 10;
const char* const kButtons[] = {"btnHome", "btnReplay", "btnNext"};

std::string coinName(int i) { return "dl" + std::to_string(i); }

}  // namespace

// Null while the screen is detached or sits under a parent of another class, so callers test it.
LevelController* LevelUpScreen::controller() const { return dynamic_cast<LevelController*>(parent()); }

// The host, while this screen is attached to a controller that is attached
// to it; every step that pays, saves or leaves needs it.
shell::SWCClass* LevelUpScreen::reachableHost() const {
    LevelController* level = controller();
    return level ? level->host() : nullptr;
}

platform::Clip& LevelUpScreen::panel() const { return clip("levelUp"); }

platform::Clip& LevelUpScreen::pomsy() const {
    // The path is climbed in the other direction by the clips' scripts, which count parents, so
    // renesting this art breaks both.
    auto* p = dynamic_cast<platform::Clip*>(panel().findPath("duck/lvlpomsy1/lvlpomsy2"));
    if (!p) throw platform::ArtError("art: " + profile_.mainClass + ".json: class " + className() +
                                     " has no clip levelUp/duck/lvlpomsy1/lvlpomsy2 (the cheer and the coins "
                                     "live there; add it to the panel)");
    return *p;
}

// Callers must expect null when Pomsy has no tray, whereas pomsy() throws if she herself is
// absent.
platform::Clip* LevelUpScreen::coinTray() const { return pomsy().childAs<platform::Clip>("lvlDiamond"); }

platform::Clip& LevelUpScreen::hand() const { return clip("hand"); }

void LevelUpScreen::playSound(int id) {
    // An id of -1 means the level has no such sound.
    if (board_.soundController && id >= 0) board_.soundController->playSound(id);
}

// --- beats ----------------------------------------------------------------------------

void LevelUpScreen::init() {
    // Dereferenced unchecked, so the screen must already have a runtime when init is called.
    platform::Runtime& rt = *runtime();
    rt.stage().pointerShown = true;
    addEventListener(platform::EventType::MouseDown, this, &LevelUpScreen::onPress);
    rt.addEnterFrame(this, &LevelUpScreen::onEveryFrame);
    // Used up by the end-game clip's script, which clears it on switching to its second look;
    // setting it here allows that once more.
    endGame = true;
    updateScore();

    platform::Clip& board = panel();
    for (const char* b : kButtons) board.need(b).visible = false;
    board.need("diamondMc").visible = false;

    board.x = 400;
    // The panel starts above the stage at no size, then drops to y 240 while growing to full
    // scale.
    board.y = -340;
    board.scaleX = 0;
    board.scaleY = 0;
    platform::Node& patch = need("blackpatch");
    patch.alpha = 0;
    rt.tweens().to(board, {{TweenProp::X, 400}, {TweenProp::Y, 240}, {TweenProp::ScaleX, 1}, {TweenProp::ScaleY, 1}},
                   kPopInSeconds, platform::Ease::QuadOut, [self = ref()] {
                       // The screen may be gone before the tween ends, so the callback holds a
                       // reference and looks it up again.
                       if (auto* screen = self.as<LevelUpScreen>()) screen->levelUpComplete();
                   });
    rt.tweens().to(patch, {{TweenProp::Alpha, 1}}, kFadeSeconds, platform::Ease::QuadOut);
}

void LevelUpScreen::updateScore() {
    shell::SWCClass* host = reachableHost();
    if (!host) return;
    const std::string total = std::to_string(host->gameData.TotalDiamonds);
    // The screen and its panel each have a counter and only their visibility is swapped, so both
    // are kept at the same total.
    for (platform::Clip* counter : {&clip("diamondMc"), &panel().clip("diamondMc")}) {
        counter->text("txtDiamonds").text = total;
        counter->gotoAndStop(2);
    }
}

void LevelUpScreen::levelUpComplete() {
    need("diamondMc").visible = false;
    panel().need("diamondMc").visible = true;
    // A pause during the pop-in holds the cheer back until the level resumes.
    if (!board_.Paused) startCheer();
}

void LevelUpScreen::startCheer() {
    playSound(profile_.sounds.cheer);
    pomsy().gotoAndStop(profile_.levelUp.cheerLabel);
}

void LevelUpScreen::callLevelUpPomsy() {
    // The controller calls this on unpausing and on returning to the foreground; away from frame 1
    // Pomsy is already busy, and the cheer is not restarted.
    if (pomsy().currentFrame() == 1) startCheer();
}

// --- coins ----------------------------------------------------------------------------

void LevelUpScreen::flyCoin(platform::Node& coin, bool landsAll) {
    const platform::Point target = profile_.levelUp.coinTarget;
    platform::NodeRef coinRef = coin.ref();
    runtime()->tweens().to(coin, {{TweenProp::X, target.x}, {TweenProp::Y, target.y}}, kCoinFlightSeconds,
                           platform::Ease::QuadOut, [self = ref(), coinRef, landsAll] {
                               auto* screen = self.as<LevelUpScreen>();
                               if (!screen) return;
                               // For a flight of all coins the arrival runs the shared landing;
                               // for a single clicked coin it only changes that coin and starts
                               // the idle wait again from 0.
                               if (landsAll) {
                                   screen->coinsLanded();
                                   return;
                               }
                               if (auto* c = coinRef.as<platform::Clip>()) c->gotoAndStop(2);
                               screen->isLevelDiamond = true;
                               screen->levelCounter = 0;
                           });
}

void LevelUpScreen::clickLevelupDiamonds(const std::string& name) {
    // A count above 0 keeps onEveryFrame from showing the hint hand again.
    diamondCount += 1;
    hand().gotoAndStop(1);
    // Stops the idle count while the coin is in the air; flyCoin's callback turns it back on.
    isLevelDiamond = false;
    levelCounter = 0;
    playSound(profile_.sounds.coin);
    platform::Clip* tray = coinTray();
    if (platform::Node* coin = tray ? tray->childByName(name) : nullptr) flyCoin(*coin, false);
}

void LevelUpScreen::setLevelDiamondTween() {
    hand().gotoAndStop(1);
    platform::Clip* tray = coinTray();
    if (!tray) return;
    // Collected coins fly too; each arrival runs the landing.
    for (int i = 1; i <= kCoinCount; ++i)
        if (platform::Node* coin = tray->childByName(coinName(i))) flyCoin(*coin, true);
}

// Runs once for each coin that arrives, so everything here must bear repeating; the payment has
// its own guard.
void LevelUpScreen::coinsLanded() {
    if (platform::Clip* tray = coinTray())
        for (int i = 1; i <= kCoinCount; ++i)
            if (auto* coin = tray->childAs<platform::Clip>(coinName(i))) coin->gotoAndStop(2);
    playSound(profile_.sounds.coin);
    // Plays on inside the hidden counter; its end calls afterLevelEnd.
    panel().clip("diamondMc").clip("diamondAdd").gotoAndPlay(2);
    afterDiamondsAddedLevelUp();
}

void LevelUpScreen::afterDiamondsAddedLevelUp() {
    need("diamondMc").visible = true;
    panel().need("diamondMc").visible = false;
    // With 18 coins landing, the first arrival that reaches a host pays and the others skip this.
    // Without a host the flag stays false, so a later landing can still pay.
    if (!isPointAdded) {
        if (shell::SWCClass* host = reachableHost()) {
            if (profile_.levelUp.returnFlag > 0) host->gameData.returnFrom(profile_.levelUp.returnFlag) = true;
            isPointAdded = true;
            host->gameData.addDiamonds(kLevelUpPay);
            host->gameData.updateSharedObject();
            if (board_.soundController && profile_.sounds.gotDiamonds >= 0)
                board_.soundController->stopSound(profile_.sounds.gotDiamonds);
        }
    }
    updateScore();
}

// Reached from the drop clip's last frame and directly from Next once the pay is in. If the coins
// flew by themselves, the first route returns here and the screen stays up until a button is
// pressed.
void LevelUpScreen::afterLevelEnd() {
    if (!isNextClicked) return;
    LevelController* level = controller();
    if (!level || !level->host()) return;
    // The callback captures the board rather than the screen, so it does not depend on the screen
    // still existing.
    level->requestModule("selection", [&board = board_] { board.isLevelUp = false; });
}

// --- per frame and buttons ----------------------------------------------------------------

void LevelUpScreen::onEveryFrame() {
    updateScore();
    if (!isLevelDiamond) return;
    levelCounter += 1;
    // With an idle limit of 40, the hand appears on the 10th counted frame if no coin was clicked,
    // and on the 40th all coins fly.
    if (levelCounter == kHintAfterFrames && diamondCount == 0) hand().gotoAndStop("diamond");
    if (levelCounter >= profile_.levelUp.idleLimit) {
        hand().gotoAndStop(1);
        levelCounter = 0;
        // Without this the count would start over and send the coins off again.
        isLevelDiamond = false;
        setLevelDiamondTween();
    }
}

// One listener on the screen serves all three buttons, told apart by the target's name; other
// presses do nothing.
void LevelUpScreen::onPress(platform::Event& e) {
    const std::string& name = e.targetName;
    const int n = profile_.number;
    if (name == "btnNext") {
        platform::Clip& h = hand();
        h.gotoAndStop(1);
        h.visible = false;
        // Must be set before either branch below, since afterLevelEnd returns at once without it.
        isNextClicked = true;
        board_.isLevelUp = false;
        playSound(profile_.sounds.selection);
        if (shell::SWCClass* host = reachableHost()) {
            host->gameData.levelDone(n) = true;
            host->gameData.updateSharedObject();
        }
        // While unpaid, the coins fly first and the drop clip's end leaves the level; once paid,
        // there is nothing to wait for.
        if (!isPointAdded)
            setLevelDiamondTween();
        else
            afterLevelEnd();
    } else if (name == "btnHome") {
        LevelController* level = controller();
        if (shell::SWCClass* host = reachableHost()) {
            if (profile_.levelUp.returnFlag > 0) host->gameData.returnFrom(profile_.levelUp.returnFlag) = true;
            host->gameData.levelDone(n) = true;
            host->gameData.addDiamonds(kLevelUpPay);
            host->gameData.updateSharedObject();
        }
        // With a controller the sound goes along with the request; without one it is just played
        // and the screen stays.
        if (level)
            level->requestModule("welcome", soundOf(board_, profile_.sounds.selection));
        else
            playSound(profile_.sounds.selection);
    } else if (name == "btnReplay") {
        LevelController* level = controller();
        // Runs before the update below, so what it resets in the host's data is in place by then.
        // The host passed may be null.
        if (profile_.levelUp.replayResets) profile_.levelUp.replayResets(board_, reachableHost());
        if (shell::SWCClass* host = reachableHost()) {
            host->gameData.addDiamonds(kLevelUpPay);
            host->gameData.updateSharedObject();
        }
        if (level)
            level->requestReplay(soundOf(board_, profile_.sounds.selection));
        else
            playSound(profile_.sounds.selection);
    }
}

void LevelUpScreen::remove() {
    removeEventListener(platform::EventType::MouseDown, this, &LevelUpScreen::onPress);
    // Undoes init's per-frame registration; a screen already cut off from the runtime has none to
    // ask, hence the test.
    if (platform::Runtime* rt = runtime()) rt->removeEnterFrame(this, &LevelUpScreen::onEveryFrame);
}

}  // namespace level
