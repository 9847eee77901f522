// The entrance: the glass door opens, Pomsy is carried in, her mother's
// phone rings and the ducklings run off while she talks, and Pomsy is left
// to shop while her mother takes the call at the counter.

#include "activities/level5/step5_marshlet.hpp"

#include "activities/level5/level5_sounds.hpp"
#include "activities/level5/level5_controller.hpp"

namespace activities::level5 {

using platform::Clip;
using S = audio::SoundController_Level5;

namespace {
constexpr BubblePlace kAtDoor{400, 100, false};
constexpr BubblePlace kAtMom{360, 100, false};
}  // namespace

void Step5_Marshlet::buildEntranceCases() {
    auto heroineIs = [this](const char* name) {
        return [this, name] {
            const Clip* f = H.figureClip();
            return f && f->name == name;
        };
    };
    tapCases = {
        // The mother behind the door asks for Pomsy to be carried in.
        {.on = "hitPomsyPlace", .demand = {&M, {N.pickMeNMom}, true}, .when = heroineIs("pomsy"), .proxy = "DPomsy",
         .then = [this] {
             off(N.hitPomsyPlace);
             pickFigure("DPomsy", 2);
             to(N.glassDoor, N.midStop);
             blank("pomsy");
             closeBubble(M, true);
             hand1Position(N.pomsy1Lbl);
             on(N.hitPomsy1Place);
         }},
        // Her phone rings: a tap takes it out.
        {.on = "mom", .demand = {&M, {N.clickMom}, true}, .then = [this] {
             playEffects(C.ring);
             to(N.mom, N.takeOutPhone);
             closeBubble(M, true);
             // Asked now; the bubble waits until Pomsy has said OK.
             M.wish(N.talkPick);
         }},
        // She talks on (and later again): she is carried to the counter.
        {.on = "mom", .demand = {&M, {N.talkPick, N.againclickMom}, true}, .proxy = "DMom", .then = [this] {
             closeBubble(M, true);
             pickFigure("DMom", 3);
             hand1Position(N.phnTalk);
             blank("mom");
         }},
        // Pomsy calls her at the counter: she is carried over to Pomsy.
        {.on = "mom1", .demand = {&M, {N.callmom}, true}, .proxy = "DMom", .then = [this] {
             closeBubble(M, true);
             pickFigure("DMom", 3);
             blank("mom1");
             hand1Position(N.pomsy1Lbl);
             on(N.hitPomsy1Place);
         }},
        // Off to shop: only the hand asks.
        {.on = "pomsy1", .demand = {&H, {N.clickFrShop}}, .when = [this, heroineIs] {
             return heroineIs("pomsy1")() && labelOf(N.hand1) == N.babyFlipLbl;
         }, .then = [this] {
             blank("pomsy1");
             hand1Position(N.blank);
             to(N.basketMc1, 2);
             to(N.basketMc, 1);
             for (const StepName& n : {N.basketMc_quack1Anim, N.basketMc_duck4, N.basketMc_duck5, N.basketMc_duck6})
                 to(n, N.blank);
             setFigure(H, N.pomsy3);
             on(N.pomsy3);
             to(N.pomsy3, N.walkingAnim);
             H.serve();
         }},
    };
    dropCases = {
        {.proxies = {"DPomsy"}, .demand = {&M, {N.pickMeNMom}}, .area = "hitPomsy1Place", .then = [this] {
             off(N.hitPomsy1Place);
             hand1Position(N.blank);
             setFigure(H, N.pomsy1);
             on(N.pomsy1);
             to(N.basketMc1, 1);
             hide(N.basketMc1_quack1Anim);
             playFrom(N.glassDoor, N.midLevel);
             to(N.pomsy1, N.looking);
             to(N.mom, N.normal);
         }},
        {.proxies = {"DMom"}, .demand = {&M, {N.talkPick}}, .area = "hitMom", .then = [this] {
             off(N.hitMom);
             stopSound(S::SOUND_RING);
             to(N.mom1, N.onPhone);
             to(N.pomsy1, N.lookherethere);
             hand1Position(N.blank);
         }},
        {.proxies = {"DMom"}, .demand = {&M, {N.callmom}}, .area = "hitPomsy1Place", .then = [this] {
             off(N.hitPomsy1Place);
             hand1Position(N.blank);
             to(N.pomsy1, N.duckhasgone);
             to(N.mom, N.lookAtPomsyNB1);
         }},
        {.proxies = {"DMom"}, .demand = {&M, {N.againclickMom}}, .area = "hitMom", .then = [this] {
             off(N.hitMom);
             stopSound(S::SOUND_RING);
             to(N.mom1, N.onPhone);
             to(N.pomsy1, N.normal);
             setFigure(H, N.pomsy1);
             // No bubble: the hand alone sends her off to shop.
             H.wish(N.clickFrShop);
             hand1Position(N.babyFlipLbl);
         }},
    };
}

void Step5_Marshlet::glassDoorOpenDone() {
    to(N.pomsy, N.normal);
    to(N.glassDoor_pomsyWithMom, N.normal);
    setFigure(M, &part(N.glassDoor_pomsyWithMom));
    ask(M, N.pickMeNMom, {.at = kAtDoor});
}

void Step5_Marshlet::nowPhoneRing() {
    to(N.pomsy1, N.lookAtMom);
    playEffects(C.ring);
    to(N.mom, N.ExpNormalmomMobile);
    setFigure(M, N.mom);
    on(N.mom);
    H.serve();
    ask(M, N.clickMom, {.at = kAtMom});
}

void Step5_Marshlet::pomsySayOK() {
    playEffects(C.ring);
    to(N.mom, N.lookAtPomsyNB1);
    to(N.pomsy1, N.okMomNew);
}

void Step5_Marshlet::okSayDoneNew() {
    to(N.mom, N.Expnormalphone);
    to(N.pomsy1, N.normal);
    ask(M, N.talkPick, {.at = kAtMom});
}

void Step5_Marshlet::afterPomsyReact() {
    const Clip* f = H.figureClip();
    if (!f) return;
    const std::string label = f->currentLabel();
    if (afterReturnPose(label) || afterShoppingPose(label)) return;
    if (label == N.callmom) {
        to(N.mom1, N.ExpnormalphoneOne);
        setFigure(M, N.mom1);
        on(N.mom1);
        to(N.pomsy1, N.getsad);
        H.serve();
        ask(M, N.callmom, {.at = {345, 100, false}});
    }
}

void Step5_Marshlet::againClickMom() {
    setFigure(M, N.mom);
    to(N.mom, N.Expnormalphone);
    // Blanked when she was carried to the counter: she takes presses again.
    on(N.mom);
    to(N.pomsy1, N.normal);
    H.serve();
    ask(M, N.againclickMom, {.at = kAtMom});
}

void Step5_Marshlet::walkingAnimDone() {
    setFigure(H, N.pomsy2);
    on(N.pomsy2);
    to(N.pomsy2, N.normal);
    blank("pomsy3");
    loopCntH = 0;
    appearTrolly();
}

void Step5_Marshlet::roamAround() {
    for (const StepName& n : {N.basketMc1_duck4, N.basketMc1_duck5, N.basketMc1_duck6}) hide(n);
    for (const StepName& n : {N.duck41, N.duck51, N.duck61}) to(n, N.round);
}

void Step5_Marshlet::ducksGoesOut() {
    for (const StepName& n : {N.duck41, N.duck51, N.duck61}) to(n, N.goOut);
}

}  // namespace activities::level5
