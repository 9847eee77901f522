// The bath's soap and bubbles: the soap panel, the chosen bottle carried to
// the tub, the tub foam in the soap's tint, the mother's four bubbles (a coin
// for each one the child bursts, counted in memory only) and the quack that
// leads to the hand shower.

#include <map>

#include "activities/level3/step3_marshlet.hpp"
#include "activities/level3/level3_sounds.hpp"
#include "platform/color_adjust.hpp"
#include "shell/swc_class.hpp"

namespace activities::level3 {

using S = audio::SoundController_Level3;
using platform::Clip;
using platform::ColorAdjust;

namespace {

// The tint each soap gives the foam.
const std::map<std::string, ColorAdjust>& soapTints() {
    static const std::map<std::string, ColorAdjust> kTints{
        {"brown", {0, 0, 28, -180}}, {"magenta", {0, 0, 52, 147}}, {"purple", {0, 0, -32, 95}},
        {"blue", {0, 0, 5, 37}},     {"red", {-28, 0, 45, 175}},   {"orange", {0, 0, 16, 156}},
    };
    return kTints;
}

}  // namespace

// --- the panel -------------------------------------------------------------------------

void Step3_Marshlet::chooseSoap(const std::string& soap) {
    soapLabel = soap;
    part(N.bubbleH).gotoAndStop(1);
    to(N.soapBottleAnim_soapBottle, soap);
    playFrom(N.soapOptions, N.goBack);
}

void Step3_Marshlet::soapPanelClosed() {
    if (soapLabel.empty()) {
        // Closed without a choice: the bubble still asks for the soap.
        H.wish(N.soapBottle);
        H.startWaiting();
        to(N.soapOptions, 1);
    } else {
        showSoapFlavour();
    }
}

void Step3_Marshlet::showSoapFlavour() {
    H.wish(N.chooseSoap);
    show(N.soapBottleAnim);
    playFrom(N.soapBottleAnim, 2);
    to(N.pomsy1, N.normal);
}

void Step3_Marshlet::soapBottleActivity() {
    hide(N.soapBottleAnim);
    to(N.soapBottle, soapLabel);
    show(N.soapBottle);
    pomsySoapBottleHint();
}

void Step3_Marshlet::pomsySoapBottleHint() {
    setFigure(H, N.pomsy1);
    to(N.pomsy1, N.normal);
    ask(H, soapLabel);
}

// --- the foam ----------------------------------------------------------------------------

void Step3_Marshlet::tubWaterGetsColored() {
    to(N.soapBottle, soapLabel);
    show(N.soapBottle);
    to(N.dropSoap, N.blank);
    to(N.pomsy1, N.laughWithDucks);
    playEffects(C.laugh);
    to(N.MDuck3, N.happyQuack);
    playEffects(C.quack);
    // The foam rises only on a filled tub.
    if (labelOf(N.tub_tubWater) != N.end) return;
    auto tint = soapTints().find(soapLabel);
    for (const StepName& layer : {N.tub_tubWater_tubColoredWater_foam1, N.tub_tubWater_tubColoredWater_foam2, N.tub1_tubColoredWater_foam3, N.tub1_tubColoredWater_foam4}) {
        Clip& foam = part(layer);
        foam.gotoAndPlay(2);
        if (tint != soapTints().end()) {
            const ColorAdjust& t = tint->second;
            setAdjustColor(foam, t.brightness, t.contrast, t.saturation, t.hue);
        }
    }
}

// --- the bubbles ---------------------------------------------------------------------------

void Step3_Marshlet::appearBubbles() {
    to(N.pomsy1, N.normal);
    show(N.tub);
    H.wish(N.blastbubble);
    to(N.MDuck3, N.burstBubble);
    burstFlag = true;
}

void Step3_Marshlet::burstTimer() {
    // The bubbles nobody burst go by themselves, paying nothing.
    if (!burstFlag || part(N.bubble).currentFrame() != 1) return;
    ++burstCnt;
    if (burstCnt == 15) burstByTimer("magenta1", "Dmagenta");
    else if (burstCnt == 20) burstByTimer("green", "Dgreen");
    else if (burstCnt == 25) burstByTimer("aqua", "Daqua");
    else if (burstCnt == 30) {
        burstFlag = false;
        burstCnt = 0;
        // The mother's pop ends on this same frame: her cheer goes first, so
        // that Pomsy's laugh is started (and later stopped) before the quack.
        if (labelOf(N.MDuck3) == N.burstBubble) ducksAfterBurst();
        ducksQuacking();
    }
}

void Step3_Marshlet::burstByTimer(const std::string& bubble, const std::string& coinHolder) {
    Clip& inner = part("bubble/" + bubble + "/bubbleIn");
    if (inner.currentLabel() != N.start) return;
    playEffects(C.bubbleBlast);
    inner.gotoAndPlay(2);
    hide("bubble/" + coinHolder);
}

void Step3_Marshlet::burstByTap(const std::string& bubble, const std::string& coinHolder) {
    part("bubble/" + bubble + "/bubbleIn").gotoAndPlay(2);
    playEffects(C.bubbleBlast);
    Clip& holder = part("bubble/" + coinHolder);
    holder.gotoAndStop(2);
    holder.clip("duck").gotoAndPlay(2);
    updateScore();
    if (bubble == N.aqua) bringToFront(&part(N.bubble));
}

void Step3_Marshlet::getDiamondsonBurst() {
    // Counted in memory; the next write of the record takes it along.
    if (shell::SWCClass* h = host()) h->gameData.addDiamonds(1);
    updateScore();
}

void Step3_Marshlet::burstRedBubble() {
    if (part(N.bubble).currentFrame() != 1) return;
    Clip& inner = part(N.bubble_red_bubbleIn);
    if (inner.currentLabel() != N.start) return;
    playEffects(C.bubbleBlast);
    inner.gotoAndPlay(2);
}

void Step3_Marshlet::ducksAfterBurst() {
    to(N.MDuck3, N.mudInWater);
    to(N.pomsy1, N.laugh100);
    playEffects(C.laugh);
    beginHappyPause();
}

void Step3_Marshlet::ducksQuacking() {
    playEffects(C.quack);
    to(N.MDuck3, N.happyQuack);
    to(N.ADuck3, N.happyQuack3);
}

}  // namespace activities::level3
