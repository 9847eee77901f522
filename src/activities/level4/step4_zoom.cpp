// The zoomed first aid: the tools in their fixed order, the two rubs counted
// from pointer moves, the bandage panel, the blinking of the tool that is due
// and the way back to the room.

#include "activities/level4/step4_marshlet.hpp"
#include "activities/level4/level4_sounds.hpp"
#include "platform/filters.hpp"
#include "platform/runtime.hpp"

namespace activities::level4 {

using S = audio::SoundController_Level4;

bool Step4_Marshlet::zoomAtTreatment() const {
    platform::Clip* zoom = partIf("duckZoom");
    return zoom && zoom->currentLabel() == N.treatment;
}

void Step4_Marshlet::blink(const std::string& toolPath) {
    glowObj = part(toolPath).ref();
    showGlowObj = true;
    glowCntI = 0;
}

void Step4_Marshlet::glowOff() {
    if (auto* tool = glowObj.as<platform::Clip>()) tool->filters.clear();
    glowObj = platform::NodeRef();
    showGlowObj = false;
}

void Step4_Marshlet::setGlowObj(platform::Clip* target) {
    if (!target) return;
    auto glowFrom = [this, target] {
        if (glowCntI % 2 != 0) return;  // an odd step keeps the glow of the frame before
        const double step = static_cast<double>(glowCntI) / glowFreq;
        platform::GlowFilter g;
        g.color = 0xFFFF00;
        g.alpha = 1;
        g.blurX = g.blurY = step * 0.8 + 8;
        g.strength = step * 0.7;
        g.quality = 3;
        g.inner = false;
        g.knockout = false;
        target->filters = {g};
    };
    ++glowCnt;
    if (glowCnt <= timeToBlink / 2) {
        ++glowCntI;
        if (glowCntI == 5) playEffects("glow");
        glowFrom();
    } else if (glowCnt <= timeToBlink) {
        --glowCntI;
        glowFrom();
        if (glowCnt == timeToBlink) glowCnt = glowCntI = 0;
    } else {
        glowCnt = glowCntI = 0;
    }
}

// --- the treatment, in order -------------------------------------------------------------

void Step4_Marshlet::glowOptions() {
    if (!H.is(N.startTreatment)) return;
    on("duckZoom/opt1");
    blink("duckZoom/opt1");
    for (const char* t : {"opt2", "opt3", "opt4", "opt5", "opt6"}) off(std::string("duckZoom/") + t);
    H.wish(N.iodineBottle);
}

void Step4_Marshlet::setScreenAfterIodine() {
    off("duckZoom/opt1");
    playEffects("duckshout");
    to("duckZoom/legMc", "shake");
    to("duckZoom/opt1/bottle", "three");
}

void Step4_Marshlet::setScreenAfterShake() {
    to("duckZoom/legMc", "afterIodine");
    on("duckZoom/opt2");
    blink("duckZoom/opt2");
}

void Step4_Marshlet::setScreenAfterOintment() {
    show("duckZoom/opt3/cream");
    to("duckZoom/opt4", "addCreamDone");
    blink("duckZoom/opt4");
    H.wish(N.swabsPick);
}

void Step4_Marshlet::cutBandage() {
    on("duckZoom/opt6");
    blink("duckZoom/opt6");
    off("duckZoom/opt5");
    H.wish(N.cutBandage);
}

void Step4_Marshlet::preZoomOut() {
    to("duckZoom/opt5", "one");
    to("duckZoom/opt5/bandage", bandageOpt);
    to("duckZoom/opt6", "one");
    off("duckZoom/opt6");
    to("duckZoom/legMc", "bandageDone");
    to("duckZoom/legMc/innerLeg/bandage", bandageOpt);
}

void Step4_Marshlet::zoomOut() {
    H.wish(N.zoomOut);
    playFrom("duckZoom", "treatmentDone");
}

void Step4_Marshlet::afterZoomOut() {
    gotoAndStop(1);
    for (const auto& name : params().blankAtStart) to(name, "blank");
    setScreen();
    show("basket");
    to("basket/MDuck2", "normal");
    to("basket/ADuck2", "normal");
    isSelected = false;
    animCnt = 0;
    hide("duckZoom");
    to("pomsy", "pamperTwo");
    playEffects("laugh");
    show("shelf/firstAidKit1");
    hide("firstAidKit2");
}

// --- rubbing ----------------------------------------------------------------------------

void Step4_Marshlet::onMove(platform::Event& e) {
    // Every move over the leg counts, however short, finger down or not.
    if (!carried() || e.targetName != N.cottonHit) return;
    const bool swabbing = H.is(N.swabsPick);
    if (!swabbing && !H.is(N.cottonBall)) return;
    platform::Clip& rub = part(swabbing ? "duckZoom/legMc/leg2" : "duckZoom/legMc/leg1");
    if (rub.currentLabel() != N.end) {
        pointHand(1);
        if (++moveCounter < 3) return;
        moveCounter = 0;
        rub.gotoAndStop(rub.currentFrame() + 1);
        platform::Clip& bar = part("duckZoom/moveBar");
        bar.gotoAndStop(bar.currentFrame() + 1);
        if (swabbing) part("Dswab").gotoAndStop(part("Dswab").currentFrame() + 1);
        return;
    }
    to("duckZoom/moveBar", "blank");
    removeDragObject();
    const char* hint = swabbing ? "duckZoom/legMc/earBudHint" : "duckZoom/legMc/cottonHint";
    if (auto* h = partIf(hint)) h->gotoAndStop("blank");
    off("duckZoom/cottonHit");
    rubDone(swabbing);
}

void Step4_Marshlet::rubDone(bool swabbing) {
    if (!swabbing) {
        to("duckZoom/legMc", "afterCotton");
        H.wish(N.ointment);
        off("duckZoom/opt2");
        on("duckZoom/opt3");
        blink("duckZoom/opt3");
    } else {
        to("duckZoom/legMc", "afterSwab");
        H.wish(N.bandage);
        to("duckZoom/opt4", 1);
        off("duckZoom/opt4");
        on("duckZoom/opt5");
        blink("duckZoom/opt5");
    }
}

}  // namespace activities::level4
