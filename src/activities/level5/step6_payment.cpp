// The card payment at the billing counter and the hand-back to the hub.

#include "activities/level5/step6_marshlet.hpp"

#include "audio/sound_catalogue.hpp"
#include "level/level_controller.hpp"
#include "activities/level5/level5_controller.hpp"
#include "activities/level5/shop_hand_over.hpp"

namespace activities::level5 {

namespace {
constexpr int kReturnDelay = 5;
}

void Step6_Marshlet::cardRemoveAnimDone() {
    to("pomsy", "normalHoldingCard");
    nextActionH = "wantCard";
    hand1Position("purseLbl");
    on("hitpurse");
}

void Step6_Marshlet::cardIntoMachine() {
    platform::Clip& arrow = part("swipeArrow");
    arrow.gotoAndStop(1);
    arrow.visible = false;
    playEffects("stopArrow");
    off("hitMoneyBoxPlace");
    hand1Position("blank");
    holdPicks();
    // The level can no longer be paused from here to the hand-back.
    off("btnPause");
    to("moneyMachin", "payMoney");
    to("moneyMachin/mc", 2);
}

void Step6_Marshlet::cardSwapAnimDone() {
    holdPicks();
    to("moneyMachin", "normal");
    to("dragMc", "cardAnim");
    // The machine gives the card back to the finger; the gate stays closed,
    // the drop at Pomsy does not need it.
    carry(part("dragMc"));
    hand1Position("pomsyLbl");
    on("hitPomsyPlace");
}

void Step6_Marshlet::cardBackToPomsy() {
    off("hitPomsyPlace");
    to("pomsy", "normalHoldingCard");
    hand1Position("blank");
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
    b5_.returnFronStep2 = true;
    shopHandOver(*this, b5_, level::kShopHub);
}

}  // namespace activities::level5
