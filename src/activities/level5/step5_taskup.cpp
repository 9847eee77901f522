// The task-complete popup after the third section: it drops in, Pomsy in it
// laughs and throws 18 coins, the child taps them or lets them fly by
// themselves, and their landing pays 10 coins once per hub. Next sends the
// coins off again and closes the popup when they land. The shopping goes on
// under the popup as soon as the coins have landed.

#include "activities/level5/step5_marshlet.hpp"

#include "activities/level5/level5_sounds.hpp"
#include "activities/level5/level5_controller.hpp"
#include "platform/runtime.hpp"
#include "shell/swc_class.hpp"

namespace activities::level5 {

using platform::Clip;
using platform::TweenProp;
using S = audio::SoundController_Level5;

namespace {

constexpr platform::Point kPopupFrom{330.8, -344.75};
constexpr platform::Point kPopupAt{330.8, 215.25};
constexpr double kPopupSeconds = 0.6;
// In the coin tray's own coordinates: the hub's counter.
constexpr platform::Point kCoinTarget{-591.25, -379.8};
constexpr double kCoinSeconds = 0.2;
constexpr int kHintAfter = 10;
constexpr int kAllFlyAfter = 40;
constexpr int kCoins = 18;
constexpr int kTaskUpPay = 10;

std::string coinName(int i) { return "dl" + std::to_string(i); }

}  // namespace

Clip* Step5_Marshlet::popupPart(const std::string& path) const {
    Clip* popup = taskUp.as<Clip>();
    if (!popup) return nullptr;
    Clip* at = popup;
    std::size_t from = 0;
    while (at && from <= path.size()) {
        const std::size_t slash = path.find('/', from);
        const std::string name = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        at = at->childAs<Clip>(name);
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return at;
}

Clip* Step5_Marshlet::coinTray() const { return popupPart("panel/lvlpomsy1/lvlpomsy2/lvlDiamond"); }

void Step5_Marshlet::callTaskUp() {
    taskUpCount += 1;
    playEffects(C.taskUp);
    b5_.isLevelUp = true;
    platform::Runtime* rt = runtime();
    if (!rt) return;
    Clip* popup = add(rt->create<Clip>("TaskUp_Level5"));
    popup->name = "taskUp";
    taskUp = popup->ref();
    popup->gotoAndPlay(2);
    if (Clip* counter = partIf(N.diamondMc)) bringToFront(counter);
    popup->x = kPopupFrom.x;
    popup->y = kPopupFrom.y;
    popup->scaleX = popup->scaleY = 0;
    rt->tweens().to(*popup,
                    {{TweenProp::X, kPopupAt.x}, {TweenProp::Y, kPopupAt.y}, {TweenProp::ScaleX, 1},
                     {TweenProp::ScaleY, 1}},
                    kPopupSeconds, platform::Ease::QuadOut, [self = ref()] {
                        if (auto* hub = self.as<Step5_Marshlet>()) hub->onTaskUpComplete();
                    });
}

void Step5_Marshlet::onTaskUpComplete() {
    if (b5_.Paused) {
        // Nothing else would start her laugh once the level resumes.
        laughPending = true;
        return;
    }
    playEffects(C.laugh);
    if (Clip* pomsy = popupPart("panel/lvlpomsy1/lvlpomsy2")) pomsy->gotoAndStop("laugh");
}

// Each frame the level runs (also while the popup is up).
void Step5_Marshlet::taskUpFrame() {
    if (laughPending) {
        laughPending = false;
        onTaskUpComplete();
    }
    if (!isLevelDiamond) return;
    levelCounter += 1;
    Clip* hint = popupPart("hand1");
    if (levelCounter == kHintAfter && diamondCount == 0 && hint) hint->gotoAndStop("diamond");
    if (levelCounter >= kAllFlyAfter) {
        if (hint) hint->gotoAndStop(1);
        levelCounter = 0;
        isLevelDiamond = false;
        setLevelDiamondTween();
    }
}

void Step5_Marshlet::flyCoin(platform::Node& coin, bool landsAll) {
    platform::Runtime* rt = runtime();
    if (!rt) return;
    rt->tweens().to(coin, {{TweenProp::X, kCoinTarget.x}, {TweenProp::Y, kCoinTarget.y}}, kCoinSeconds,
                    platform::Ease::QuadOut, [self = ref(), landsAll] {
                        auto* hub = self.as<Step5_Marshlet>();
                        if (!hub) return;
                        if (landsAll)
                            hub->removeLevelDiamond();
                        else
                            hub->removeSingleDiamond();
                    });
}

void Step5_Marshlet::clickLevelupDiamonds(const std::string& name) {
    diamondCount += 1;
    if (Clip* hint = popupPart("hand1")) hint->gotoAndStop(1);
    isLevelDiamond = false;
    levelCounter = 0;
    playEffects(C.coinsAdded);
    clickedDiamond = name;
    Clip* tray = coinTray();
    if (platform::Node* coin = tray ? tray->childByName(name) : nullptr) flyCoin(*coin, false);
}

void Step5_Marshlet::removeSingleDiamond() {
    if (Clip* tray = coinTray())
        if (auto* coin = tray->childAs<Clip>(clickedDiamond)) coin->gotoAndStop(2);
    isLevelDiamond = true;
    levelCounter = 0;
}

void Step5_Marshlet::setLevelDiamondTween() {
    if (Clip* hint = popupPart("hand1")) hint->gotoAndStop(1);
    // Coins that already flew fly again from where they lie.
    for (int i = 1; i <= kCoins; ++i) {
        Clip* tray = coinTray();
        if (platform::Node* coin = tray ? tray->childByName(coinName(i)) : nullptr) flyCoin(*coin, true);
    }
}

void Step5_Marshlet::removeLevelDiamond() {
    if (Clip* tray = coinTray())
        for (int i = 1; i <= kCoins; ++i)
            if (auto* coin = tray->childAs<Clip>(coinName(i))) coin->gotoAndStop(2);
    playDiamondAnim();
    afterDiamondsAddedTaskUp();
}

void Step5_Marshlet::playDiamondAnim() {
    playSound(S::SOUND_DIAMONDS);
    Clip* counter = taskUp ? popupPart("diamondMc") : partIf(N.diamondMc);
    if (Clip* add = counter ? counter->childAs<Clip>("diamondAdd") : nullptr) add->gotoAndPlay(2);
}

void Step5_Marshlet::afterDiamondsAddedTaskUp() {
    if (Clip* popup = taskUp.as<Clip>(); popup && isNextClickedTaskup) {
        b5_.isLevelUp = false;
        taskUp = platform::NodeRef();
        removeChild(popup);
        show(N.diamondMc);
    }
    if (!isTPointAdded) {
        if (shell::SWCClass* h = host()) {
            isTPointAdded = true;
            h->gameData.addDiamonds(kTaskUpPay);
            // Saved at once: leaving now must not lose the coins.
            h->gameData.updateSharedObject();
            updateScore();
        }
    }
    // Later landings repeat the wish only while Pomsy still waits at the
    // basket: one that comes after the child has carried her must not take
    // back the wish she has moved on to.
    const Clip* pomsy = H.figureClip();
    if (taskUpCount == 1 && pomsy && pomsy->name == N.pomsy6 && pomsy->currentLabel() != N.blank) {
        ask(H, N.pickDuckHer, {.calmUntilLive = true});
    }
}

}  // namespace activities::level5
