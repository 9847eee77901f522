// The card payment at the billing counter and the hand-back to the hub.

#include "activities/level5/step6_marshlet.hpp"

#include "audio/sound_catalogue.hpp"
#include "level/level_controller.hpp"
#include "activities/level5/level5_controller.hpp"

namespace activities::level5 {

namespace {
constexpr int kReturnDelay = 5;
}

void Step6_Marshlet::cardRemoveAnimDone() {
    to(N.pomsy, N.normalHoldingCard);
    nextActionH = "wantCard";
    hand1Position(N.purseLbl);
    on(N.hitpurse);
}

void Step6_Marshlet::cardIntoMachine() {
    platform::Clip& arrow = part(N.swipeArrow);
    arrow.gotoAndStop(1);
    arrow.visible = false;
    playEffects(C.stopArrow);
    off(N.hitMoneyBoxPlace);
    hand1Position(N.blank);
    holdPicks();
    // The level can no longer be paused from here to the hand-back.
    off(N.btnPause);
    to(N.moneyMachin, N.payMoney);
    to(N.moneyMachin_mc, 2);
}

void Step6_Marshlet::cardSwapAnimDone() {
    holdPicks();
    to(N.moneyMachin, N.normal);
    to(N.dragMc, N.cardAnim);
    // The machine gives the card back to the finger; the gate stays closed,
    // the drop at Pomsy does not need it.
    carry(part(N.dragMc));
    hand1Position(N.pomsyLbl);
    on(N.hitPomsyPlace);
}

void Step6_Marshlet::cardBackToPomsy() {
    off(N.hitPomsyPlace);
    to(N.pomsy, N.normalHoldingCard);
    hand1Position(N.blank);
    canShow2 = true;
}

void Step6_Marshlet::returnDelay() {
    if (!canShow2) return;
    if (++returnWait < kReturnDelay) return;
    returnWait = 0;
    canShow2 = false;
    comeToScr1();
}

void Step6_Marshlet::comeToScr1() {
    if (audio::SoundCatalogue* catalogue = sounds()) catalogue->stopAllSoundEffects();
    b5_.currentLevel = level::kShopHub;
    b5_.returnFronStep2 = true;
    b5_.levelChanged = true;
    handOn();
    if (level::LevelController* level = controller()) level->requestActivity(level::kShopHub);
}

}  // namespace activities::level5
