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
             off("hitPomsyPlace");
             pickFigure("DPomsy", 2);
             to("glassDoor", "midStop");
             blank("pomsy");
             closeBubble(M, true);
             hand1Position("pomsy1Lbl");
             on("hitPomsy1Place");
         }},
        // Her phone rings: a tap takes it out.
        {.on = "mom", .demand = {&M, {N.clickMom}, true}, .then = [this] {
             playEffects("ring");
             to("mom", "takeOutPhone");
             closeBubble(M, true);
             // Asked now; the bubble waits until Pomsy has said OK.
             M.wish(N.talkPick);
         }},
        // She talks on (and later again): she is carried to the counter.
        {.on = "mom", .demand = {&M, {N.talkPick, N.againclickMom}, true}, .proxy = "DMom", .then = [this] {
             closeBubble(M, true);
             pickFigure("DMom", 3);
             hand1Position("phnTalk");
             blank("mom");
         }},
        // Pomsy calls her at the counter: she is carried over to Pomsy.
        {.on = "mom1", .demand = {&M, {N.callmom}, true}, .proxy = "DMom", .then = [this] {
             closeBubble(M, true);
             pickFigure("DMom", 3);
             blank("mom1");
             hand1Position("pomsy1Lbl");
             on("hitPomsy1Place");
         }},
        // Off to shop: only the hand asks.
        {.on = "pomsy1", .demand = {&H, {N.clickFrShop}}, .when = [this, heroineIs] {
             return heroineIs("pomsy1")() && labelOf("hand1") == N.babyFlipLbl;
         }, .then = [this] {
             blank("pomsy1");
             hand1Position("blank");
             to("basketMc1", 2);
             to("basketMc", 1);
             for (const char* n : {"basketMc/quack1Anim", "basketMc/duck4", "basketMc/duck5", "basketMc/duck6"})
                 to(n, "blank");
             setFigure(H, "pomsy3");
             on("pomsy3");
             to("pomsy3", "walkingAnim");
             H.serve();
         }},
    };
    dropCases = {
        {.proxies = {"DPomsy"}, .demand = {&M, {N.pickMeNMom}}, .area = "hitPomsy1Place", .then = [this] {
             off("hitPomsy1Place");
             hand1Position("blank");
             setFigure(H, "pomsy1");
             on("pomsy1");
             to("basketMc1", 1);
             hide("basketMc1/quack1Anim");
             playFrom("glassDoor", "midLevel");
             to("pomsy1", "looking");
             to("mom", "normal");
         }},
        {.proxies = {"DMom"}, .demand = {&M, {N.talkPick}}, .area = "hitMom", .then = [this] {
             off("hitMom");
             stopSound(S::SOUND_RING);
             to("mom1", "onPhone");
             to("pomsy1", "lookherethere");
             hand1Position("blank");
         }},
        {.proxies = {"DMom"}, .demand = {&M, {N.callmom}}, .area = "hitPomsy1Place", .then = [this] {
             off("hitPomsy1Place");
             hand1Position("blank");
             to("pomsy1", "duckhasgone");
             to("mom", "lookAtPomsyNB1");
         }},
        {.proxies = {"DMom"}, .demand = {&M, {N.againclickMom}}, .area = "hitMom", .then = [this] {
             off("hitMom");
             stopSound(S::SOUND_RING);
             to("mom1", "onPhone");
             to("pomsy1", "normal");
             setFigure(H, "pomsy1");
             // No bubble: the hand alone sends her off to shop.
             H.wish(N.clickFrShop);
             hand1Position("babyFlipLbl");
         }},
    };
}

void Step5_Marshlet::glassDoorOpenDone() {
    to("pomsy", "normal");
    to("glassDoor/pomsyWithMom", "normal");
    setFigure(M, &part("glassDoor/pomsyWithMom"));
    ask(M, N.pickMeNMom, {.at = kAtDoor});
}

void Step5_Marshlet::nowPhoneRing() {
    to("pomsy1", "lookAtMom");
    playEffects("ring");
    to("mom", "ExpNormalmomMobile");
    setFigure(M, "mom");
    on("mom");
    H.serve();
    ask(M, N.clickMom, {.at = kAtMom});
}

void Step5_Marshlet::pomsySayOK() {
    playEffects("ring");
    to("mom", "lookAtPomsyNB1");
    to("pomsy1", "okMomNew");
}

void Step5_Marshlet::okSayDoneNew() {
    to("mom", "Expnormalphone");
    to("pomsy1", "normal");
    ask(M, N.talkPick, {.at = kAtMom});
}

void Step5_Marshlet::afterPomsyReact() {
    const Clip* f = H.figureClip();
    if (!f) return;
    const std::string label = f->currentLabel();
    if (afterReturnPose(label) || afterShoppingPose(label)) return;
    if (label == N.callmom) {
        to("mom1", "ExpnormalphoneOne");
        setFigure(M, "mom1");
        on("mom1");
        to("pomsy1", "getsad");
        H.serve();
        ask(M, N.callmom, {.at = {345, 100, false}});
    }
}

void Step5_Marshlet::againClickMom() {
    setFigure(M, "mom");
    to("mom", "Expnormalphone");
    // Blanked when she was carried to the counter: she takes presses again.
    on("mom");
    to("pomsy1", "normal");
    H.serve();
    ask(M, N.againclickMom, {.at = kAtMom});
}

void Step5_Marshlet::walkingAnimDone() {
    setFigure(H, "pomsy2");
    on("pomsy2");
    to("pomsy2", "normal");
    blank("pomsy3");
    loopCntH = 0;
    appearTrolly();
}

void Step5_Marshlet::roamAround() {
    for (const char* n : {"basketMc1/duck4", "basketMc1/duck5", "basketMc1/duck6"}) hide(n);
    for (const char* n : {"duck41", "duck51", "duck61"}) to(n, "round");
}

void Step5_Marshlet::ducksGoesOut() {
    for (const char* n : {"duck41", "duck51", "duck61"}) to(n, "goOut");
}

}  // namespace activities::level5
