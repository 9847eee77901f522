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
    part("bubbleH").gotoAndStop(1);
    to("soapBottleAnim/soapBottle", soap);
    playFrom("soapOptions", "goBack");
}

void Step3_Marshlet::soapPanelClosed() {
    if (soapLabel.empty()) {
        // Closed without a choice: the bubble still asks for the soap.
        H.wish(N.soapBottle);
        H.startWaiting();
        to("soapOptions", 1);
    } else {
        showSoapFlavour();
    }
}

void Step3_Marshlet::showSoapFlavour() {
    H.wish(N.chooseSoap);
    show("soapBottleAnim");
    playFrom("soapBottleAnim", 2);
    to("pomsy1", "normal");
}

void Step3_Marshlet::soapBottleActivity() {
    hide("soapBottleAnim");
    to("soapBottle", soapLabel);
    show("soapBottle");
    pomsySoapBottleHint();
}

void Step3_Marshlet::pomsySoapBottleHint() {
    setFigure(H, "pomsy1");
    to("pomsy1", "normal");
    ask(H, soapLabel);
}

// --- the foam ----------------------------------------------------------------------------

void Step3_Marshlet::tubWaterGetsColored() {
    to("soapBottle", soapLabel);
    show("soapBottle");
    to("dropSoap", "blank");
    to("pomsy1", "laughWithDucks");
    playEffects("laugh");
    to("MDuck3", "happyQuack");
    playEffects("quack");
    // The foam rises only on a filled tub.
    if (labelOf("tub/tubWater") != N.end) return;
    auto tint = soapTints().find(soapLabel);
    for (const char* layer : {"tub/tubWater/tubColoredWater/foam1", "tub/tubWater/tubColoredWater/foam2",
                              "tub1/tubColoredWater/foam3", "tub1/tubColoredWater/foam4"}) {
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
    to("pomsy1", "normal");
    show("tub");
    H.wish(N.blastbubble);
    to("MDuck3", "burstBubble");
    burstFlag = true;
}

void Step3_Marshlet::burstTimer() {
    // The bubbles nobody burst go by themselves, paying nothing.
    if (!burstFlag || part("bubble").currentFrame() != 1) return;
    ++burstCnt;
    if (burstCnt == 15) burstByTimer("magenta1", "Dmagenta");
    else if (burstCnt == 20) burstByTimer("green", "Dgreen");
    else if (burstCnt == 25) burstByTimer("aqua", "Daqua");
    else if (burstCnt == 30) {
        burstFlag = false;
        burstCnt = 0;
        // The mother's pop ends on this same frame: her cheer goes first, so
        // that Pomsy's laugh is started (and later stopped) before the quack.
        if (labelOf("MDuck3") == N.burstBubble) ducksAfterBurst();
        ducksQuacking();
    }
}

void Step3_Marshlet::burstByTimer(const std::string& bubble, const std::string& coinHolder) {
    Clip& inner = part("bubble/" + bubble + "/bubbleIn");
    if (inner.currentLabel() != N.start) return;
    playEffects("bubbleBlast");
    inner.gotoAndPlay(2);
    hide("bubble/" + coinHolder);
}

void Step3_Marshlet::burstByTap(const std::string& bubble, const std::string& coinHolder) {
    part("bubble/" + bubble + "/bubbleIn").gotoAndPlay(2);
    playEffects("bubbleBlast");
    Clip& holder = part("bubble/" + coinHolder);
    holder.gotoAndStop(2);
    holder.clip("duck").gotoAndPlay(2);
    updateScore();
    if (bubble == N.aqua) bringToFront(&part("bubble"));
}

void Step3_Marshlet::getDiamondsonBurst() {
    // Counted in memory; the next write of the record takes it along.
    if (shell::SWCClass* h = host()) h->gameData.addDiamonds(1);
    updateScore();
}

void Step3_Marshlet::burstRedBubble() {
    if (part("bubble").currentFrame() != 1) return;
    Clip& inner = part("bubble/red/bubbleIn");
    if (inner.currentLabel() != N.start) return;
    playEffects("bubbleBlast");
    inner.gotoAndPlay(2);
}

void Step3_Marshlet::ducksAfterBurst() {
    to("MDuck3", "mudInWater");
    to("pomsy1", "laugh100");
    playEffects("laugh");
    beginHappyPause();
}

void Step3_Marshlet::ducksQuacking() {
    playEffects("quack");
    to("MDuck3", "happyQuack");
    to("ADuck3", "happyQuack3");
}

}  // namespace activities::level3
