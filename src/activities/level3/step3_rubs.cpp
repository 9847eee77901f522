// Rubbing instead of dropping: every pointer move over the right spot, with
// the tool in hand, counts, however short and whether or not the finger is
// down. The hand shower rinses the mother twice (mud, then foam), the sponge
// foams the mother and her ducklings in the sponge's tint, the towel dries
// the family on the shelf.

#include <map>

#include "activities/level3/step3_marshlet.hpp"
#include "activities/level3/level3_sounds.hpp"
#include "platform/color_adjust.hpp"

namespace activities::level3 {

using S = audio::SoundController_Level3;
using platform::Clip;

namespace {

// The foam's hue per sponge, and the mother's foam layers it tints.
struct SpongeTint {
    double hue;
    std::vector<std::string> layers;
};

const std::map<std::string, SpongeTint>& spongeTints() {
    static const std::map<std::string, SpongeTint> k{
        {"p1", {46, {"foam1", "foam3"}}},           {"p2", {-99, {"foam1", "foam2", "foam3"}}},
        {"p3", {180, {"foam1", "foam2", "foam3"}}}, {"p4", {-84, {"foam1", "foam2", "foam3"}}},
        {"p5", {-153, {"foam1", "foam2", "foam3"}}}, {"p6", {-180, {"foam3"}}},
    };
    return k;
}

constexpr double kFoamBrightness = -33;
constexpr double kFoamContrast = 7;
constexpr double kFoamSaturation = 100;
constexpr double kWaterStep = 0.5;

const std::vector<std::string> kDucklingFoam{"ADuck3/innerDuck/foam3", "BDuck3/innerDuck/foam3"};
const std::vector<std::string> kDucklingLaughFoam{"ADuck3/innerDuck1/foam3/foam", "BDuck3/innerDuck1/foam3/foam"};

bool full(const Clip& layer) { return layer.currentLabel() == namesOf<Step3Names>().full; }

}  // namespace

void Step3_Marshlet::tintSponge(const std::string& motherPose, const std::vector<std::string>& motherLayers,
                                const std::vector<std::string>& ducklingLayers, double brightness) {
    auto t = spongeTints().find(spongeLabel);
    if (t == spongeTints().end()) return;
    for (const auto& layer : motherLayers)
        if (Clip* c = partIf("MDuck3/" + motherPose + "/" + layer))
            setAdjustColor(*c, brightness, kFoamContrast, kFoamSaturation, t->second.hue);
    for (const auto& path : ducklingLayers)
        if (Clip* c = partIf(path)) setAdjustColor(*c, brightness, kFoamContrast, kFoamSaturation, t->second.hue);
}

void Step3_Marshlet::onMove(platform::Event& e) {
    // The ducks tipped out of the basket take no rubbing.
    if (carrying("DallDuck")) return;
    if (H.is(N.handshower) && carrying("Dhandshower")) {
        rubShower();
    } else if (H.is(N.sponge) && spongeOn && carried() && e.targetName == N.MDuck3) {
        rubSponge();
    } else if (H.is(N.wipeAllDucks) && carrying("Dtowel")) {
        rubTowel(e.targetName);
    }
}

// --- the hand shower -----------------------------------------------------------------------

void Step3_Marshlet::rubShower() {
    Clip* area = partIf(N.hitshowerduck);
    if (!area || !area->hitTestPoint(pointerAt())) return;
    // She is calm while the child rinses.
    to(N.pomsy1, N.normal);
    H.calm();
    if (++showerCount < kShowerRubs) return;
    off(N.hitshowerduck);
    showerCount = 0;
    const std::string mother = labelOf(N.MDuck3);
    if (mother == N.mudInWater) {
        // The shower stays in hand until the mud has swum off.
        to(N.MDuck3, N.mudDuck);
        to(N.ADuck3, N.mudDuck);
    } else if (mother == "duck_" + spongeLabel + "_foam_remove") {
        stopSound(S::SOUND_HANDSHOWER);
        removeDragObject();
        show(N.handshower);
        to(N.handshower, 1);
        if (Clip* shower = partIf(N.handshower)) {
            shower->mouseEnabled = false;
            shower->mouseChildren = false;
        }
        part(N.bubbleH).gotoAndStop(1);
        pointHand(1);
        for (const StepName& d : {N.MDuck3, N.ADuck3, N.BDuck3}) to(d, N.cleanDuck);
        ask(H, N.brush);
        takeClk = true;
        playFrom(N.options, 2);
    }
}

// --- the sponge ------------------------------------------------------------------------------

void Step3_Marshlet::rubSponge() {
    auto t = spongeTints().find(spongeLabel);
    if (t == spongeTints().end()) return;
    const std::vector<std::string>& layers = t->second.layers;
    tintSponge("innerDuck", layers, kDucklingFoam, kFoamBrightness);
    for (const char* layer : {"foam1", "foam2", "foam3"}) {
        Clip* c = partIf(std::string("MDuck3/innerDuck/") + layer);
        if (!c || full(*c)) continue;
        c->gotoAndStop(c->currentFrame() + 1);
        part(N.bubbleH).gotoAndStop(1);
        to(N.pomsy1, N.normal);
        H.pauseWaiting();
    }
    for (const auto& path : kDucklingFoam)
        if (Clip* c = partIf(path); c && !full(*c)) c->gotoAndStop(c->currentFrame() + 1);
    for (const auto& layer : layers) {
        Clip* c = partIf("MDuck3/innerDuck/" + layer);
        if (!c || !full(*c)) return;
    }
    // The foam is full: the ducks laugh, and after the happy pause the mother rests foamed.
    pointHand(1);
    removeDragObject();
    closeBubble(H, true);
    to(N.pomsy1, N.normal);
    if (Clip* tick = partIf(N.options_option1_spongeChk)) tick->gotoAndStop(2);
    playEffects(C.ducklaugh);
    to(N.MDuck3, "duck_" + spongeLabel + "_foam_laugh");
    to(N.ADuck3, N.foamLaugh);
    to(N.BDuck3, N.foamLaugh);
    if (spongeLabel == N.p1 || spongeLabel == N.p6)
        for (const char* d : {"ADuck3", "BDuck3"}) to(std::string(d) + "/innerDuck1/foam3", spongeLabel);
    beginHappyPause();
    tintSponge("innerDuck1", layers, kDucklingLaughFoam, kFoamBrightness);
}

void Step3_Marshlet::spongeRests() {
    if (spongeTints().count(spongeLabel) == 0) return;
    pointHand(14);
    allowPicks();
    off(N.freeUserHit);
    to(N.MDuck3, "duck_" + spongeLabel + "_foam_normal");
    to(N.ADuck3, N.cleanDuckFoam);
    to(N.BDuck3, N.cleanDuckFoam);
    // The resting pose: p1's third layer and the ducklings a shade darker; p5's third keeps its colour.
    if (spongeLabel == N.p1) {
        tintSponge("innerDuck3", {"foam1"}, {}, kFoamBrightness);
        tintSponge("innerDuck3", {"foam3"}, kDucklingLaughFoam, -35);
    } else if (spongeLabel == N.p5) {
        tintSponge("innerDuck3", {"foam1", "foam2"}, kDucklingLaughFoam, kFoamBrightness);
    } else {
        tintSponge("innerDuck3", spongeTints().at(spongeLabel).layers, kDucklingLaughFoam, kFoamBrightness);
    }
}

void Step3_Marshlet::shakingColor() {
    if (spongeLabel != N.p4) return;
    if (Clip* c = partIf(N.MDuck3_innerDuck2_foam3)) setAdjustColor(*c, kFoamBrightness, kFoamContrast, kFoamSaturation, -84);
}

void Step3_Marshlet::afterDuckShake() {
    if (skipAllOptions) {
        allowPicks();
        for (const StepName& d : {N.MDuck3, N.ADuck3, N.BDuck3}) to(d, N.cleanDuck);
        skipAllOptions = false;
        to(N.pomsy1, N.normal);
        off(N.freeUserHit);
        setFigure(H, N.pomsy1);
        ask(H, N.freeToUserEnd);
        return;
    }
    if (H.is(N.sponge)) ask(H, N.handshower);
    to(N.MDuck3, "duck_" + spongeLabel + "_foam_remove");
    if (spongeLabel == N.p6) {
    } else if (spongeLabel == N.p1) {
        tintSponge("innerDuck", {"foam1"}, {}, kFoamBrightness);
    } else {
        tintSponge("innerDuck", {"foam1", "foam2"}, {}, kFoamBrightness);
    }
    on(N.freeUserHit);
}

// --- the towel ---------------------------------------------------------------------------------

void Step3_Marshlet::rubTowel(const std::string& over) {
    // A duck's three water layers fade half a step at a move, until none shows.
    auto dry = [this](const std::string& duck, bool& clean) {
        std::vector<Clip*> layers;
        for (const char* w : {"water1", "water2", "water3"})
            if (Clip* c = partIf(duck + "/wipeDuck/" + w)) layers.push_back(c);
        if (layers.empty()) return;
        for (Clip* c : layers)
            if (c->alpha == 0) return;
        bool gone = true;
        for (Clip* c : layers) {
            c->alpha -= kWaterStep;
            if (c->alpha > 0) gone = false;
        }
        if (gone) clean = true;
    };
    if (over == N.ADuck1) dry("ADuck1", ADuckClean);
    if (over == N.BDuck1) dry("BDuck1", BDuckClean);
    if (over == N.ADuck1 || over == N.BDuck1 || over == N.MDuck1) dry("MDuck1", MDuckClean);
    if (!(ADuckClean && BDuckClean && MDuckClean)) return;
    ADuckClean = BDuckClean = MDuckClean = false;
    removeDragObject();
    pointHand(1);
    part(N.bubbleH).gotoAndStop(1);
    to(N.pomsy1, N.lookAtShelf);
    H.cancelBubble();
    H.pauseWaiting();
    show(N.towel2);
    on(N.towel2);
    to(N.MDuck1, N.momDucksWings);
    H.wish(N.ducksonbasket);
}

}  // namespace activities::level3
