// The zoomed first aid: the tools in their fixed order, the two rubs counted
// from pointer moves, the bandage panel, the blinking of the tool that is due
// and the way back to the room.

#include "activities/level4/step4_marshlet.hpp"
#include "activities/level4/level4_sounds.hpp"
#include "platform/filters.hpp"
#include "platform/runtime.hpp"

namespace activities::level4 {

using S = audio::SoundController_Level4;

// False when partIf finds no zoom clip, so a caller need not check for it first; the label is read
// only after that null test.
bool Step4_Marshlet::zoomAtTreatment() const {
    platform::Clip* zoom = partIf(N.duckZoom);
    return zoom && zoom->currentLabel() == N.treatment;
}

// glowObj holds a reference, not a pointer, so glowOff can find out later whether the tool is
// still there. Whatever filters the tool already carries stay until setGlowObj replaces them.
void Step4_Marshlet::blink(const std::string& toolPath) {
    glowObj = part(toolPath).ref();
    showGlowObj = true;
    glowCntI = 0;
}

// The filters go before the reference is dropped, because afterwards nothing here could reach the
// tool and its last glow would stay on screen.
void Step4_Marshlet::glowOff() {
    if (auto* tool = glowObj.as<platform::Clip>()) tool->filters.clear();
    glowObj = platform::NodeRef();
    showGlowObj = false;
}

// One pulse takes timeToBlink calls, half rising and half falling. With 10 and glowFreq 2,
// glowCntI runs 1 to 5 and back to 0; the filter is rewritten at 2, 4, 4, 2 and 0, so strength
// goes 0.7, 1.4, 1.4, 0.7, 0.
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
        // The peak is met only on the way up, since the fall starts by stepping to 4, so the sound
        // plays once a pulse.
        if (glowCntI == 5) playEffects(C.glow);
        glowFrom();
    } else if (glowCnt <= timeToBlink) {
        --glowCntI;
        glowFrom();
        if (glowCnt == timeToBlink) glowCnt = glowCntI = 0;
    } else {
        // Reached when timeToBlink has been lowered beneath a running count; the pulse then starts
        // afresh.
        glowCnt = glowCntI = 0;
    }
}

// --- the treatment, in order -------------------------------------------------------------

void Step4_Marshlet::glowOptions() {
    // The zoom's frame 2 calls this on arrival; under another demand the tools are left as they
    // stand.
    if (!H.is(N.startTreatment)) return;
    on(N.duckZoom_opt1);
    blink("duckZoom/opt1");
    for (const char* t : {"opt2", "opt3", "opt4", "opt5", "opt6"}) off(std::string("duckZoom/") + t);
    H.wish(N.iodineBottle);
}

void Step4_Marshlet::setScreenAfterIodine() {
    // No tool is made to blink yet: the shaking leg's own clip calls setScreenAfterShake once its
    // counted loop is over.
    off(N.duckZoom_opt1);
    playEffects(C.duckshout);
    to(N.duckZoom_legMc, N.shake);
    to(N.duckZoom_opt1_bottle, N.three);
}

void Step4_Marshlet::setScreenAfterShake() {
    to(N.duckZoom_legMc, N.afterIodine);
    on(N.duckZoom_opt2);
    blink("duckZoom/opt2");
}

void Step4_Marshlet::setScreenAfterOintment() {
    show(N.duckZoom_opt3_cream);
    to(N.duckZoom_opt4, N.addCreamDone);
    blink("duckZoom/opt4");
    H.wish(N.swabsPick);
}

// Called where the wrapping clip has stopped at its cut frame, for example 11 of 18. The clip has
// to be played on from there to reach its end frame, which calls preZoomOut.
void Step4_Marshlet::cutBandage() {
    on(N.duckZoom_opt6);
    blink("duckZoom/opt6");
    off(N.duckZoom_opt5);
    H.wish(N.cutBandage);
}

// bandageOpt must still hold the child's choice here, as both the roll and the leg are sent to the
// label it names.
void Step4_Marshlet::preZoomOut() {
    to(N.duckZoom_opt5, N.one);
    to(N.duckZoom_opt5_bandage, bandageOpt);
    to(N.duckZoom_opt6, N.one);
    off(N.duckZoom_opt6);
    to(N.duckZoom_legMc, N.bandageDone);
    to(N.duckZoom_legMc_innerLeg_bandage, bandageOpt);
}

void Step4_Marshlet::zoomOut() {
    H.wish(N.zoomOut);
    // The way back finishes in the zoom clip's frame 3, whose script calls afterZoomOut.
    playFrom(N.duckZoom, N.treatmentDone);
}

void Step4_Marshlet::afterZoomOut() {
    gotoAndStop(1);
    for (const auto& name : params().blankAtStart) to(name, N.blank);
    setScreen();
    show(N.basket);
    to(N.basket_MDuck2, N.normal);
    to(N.basket_ADuck2, N.normal);
    // The food panel closes by the same flag. Left true from the bandage, it would make closing
    // that panel without a choice run afterFoodActivity.
    isSelected = false;
    animCnt = 0;
    hide(N.duckZoom);
    to(N.pomsy, N.pamperTwo);
    playEffects(C.laugh);
    show(N.shelf_firstAidKit1);
    hide(N.firstAidKit2);
}

// --- rubbing ----------------------------------------------------------------------------

void Step4_Marshlet::onMove(platform::Event& e) {
    // Every move over the leg counts, however short, finger down or not.
    if (!carried() || e.targetName != N.cottonHit) return;
    const bool swabbing = H.is(N.swabsPick);
    if (!swabbing && !H.is(N.cottonBall)) return;
    platform::Clip& rub = part(swabbing ? N.duckZoom_legMc_leg2 : N.duckZoom_legMc_leg1);
    if (rub.currentLabel() != N.end) {
        pointHand(1);
        // Three moves turn the rub by one frame. With nine frames left before the end label, 27
        // moves reach it and the 28th falls through to the finish below.
        if (++moveCounter < 3) return;
        moveCounter = 0;
        rub.gotoAndStop(rub.currentFrame() + 1);
        platform::Clip& bar = part(N.duckZoom_moveBar);
        bar.gotoAndStop(bar.currentFrame() + 1);
        if (swabbing) part(N.Dswab).gotoAndStop(part(N.Dswab).currentFrame() + 1);
        return;
    }
    to(N.duckZoom_moveBar, N.blank);
    removeDragObject();
    const StepName& hint = swabbing ? N.duckZoom_legMc_earBudHint : N.duckZoom_legMc_cottonHint;
    if (auto* h = partIf(hint)) h->gotoAndStop(N.blank);
    off(N.duckZoom_cottonHit);
    rubDone(swabbing);
}

// Each branch switches the used tool off and the next one on, moving the wish, the leg and the
// blink together; changing one alone would let the bubble ask for a tool that is not due.
void Step4_Marshlet::rubDone(bool swabbing) {
    if (!swabbing) {
        to(N.duckZoom_legMc, N.afterCotton);
        H.wish(N.ointment);
        off(N.duckZoom_opt2);
        on(N.duckZoom_opt3);
        blink("duckZoom/opt3");
    } else {
        to(N.duckZoom_legMc, N.afterSwab);
        H.wish(N.bandage);
        to(N.duckZoom_opt4, 1);
        off(N.duckZoom_opt4);
        on(N.duckZoom_opt5);
        blink("duckZoom/opt5");
    }
}

}  // namespace activities::level4
