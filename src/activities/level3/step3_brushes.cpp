// The six brush routines: the mother brushes one duck after another, each
// scene's clip calling the next step after its passes. Taps are off from the
// drop to the common end, which ticks the brush on the panel, asks for duck
// food and opens the panel again.

#include "activities/level3/step3_marshlet.hpp"
#include "activities/level3/level3_sounds.hpp"

namespace activities::level3 {

using S = audio::SoundController_Level3;

void Step3_Marshlet::pomsyExpressions() {
    if (brushGivenCnt != 1) return;
    to("pomsy1", "surprised");
    playSound(S::SOUND_HAHA);
}

void Step3_Marshlet::startBrush(const std::string& item) {
    if (item == N.p1) {
        to("MDuck3", "duck_p1");
        return;
    }
    if (item == N.p2) {
        to("pomsy1", "shakeBody");
        to("MDuck3", "duck_p2");
        to("ADuck3", "comeCloseA");
        to("BDuck3", "comeCloseB");
        return;
    }
    if (item == N.p5) to("pomsy1", "lookAtDucksActivities");
    to("MDuck3", "duck_" + item);
    to("ADuck3", "cleanDuck");
    hide("BDuck3");
}

void Step3_Marshlet::motherBrushed(const std::string& pose) {
    playEffects("duckfunny1");
    pomsyExpressions();
    to("MDuck3", pose);
    for (const char* d : {"ADuck3", "BDuck3"}) {
        show(d);
        to(d, "cleanDuck");
    }
}

void Step3_Marshlet::brushDone() {
    to("pomsy1", "normal");
    allowPicks();
    if (platform::Clip* tick = partIf("options/option1/brushChk")) tick->gotoAndStop(2);
    ask(H, N.food);
    playFrom("options", 2);
}

// --- the back --------------------------------------------------------------------------------
void Step3_Marshlet::Brush_1_Activity_1() {
    to("MDuck3", "BDuck_p1");
    to("ADuck3", "cleanDuck");
    to("BDuck3", "blank");
}
void Step3_Marshlet::Brush_1_Activity_2() {
    pomsyExpressions();
    playEffects("duckfunny1");
    hide("ADuck3");
    to("ADuck3", "cleanDuck");
    to("BDuck3", "cleanDuck");
    to("MDuck3", "ADuck_p1");
}
void Step3_Marshlet::Brush_1_Activity_3() {
    show("ADuck3");
    to("ADuck3", "cleanDuck");
    to("MDuck3", "cleanDuck");
    brushDone();
}

// --- under the wing ----------------------------------------------------------------------------
void Step3_Marshlet::Brush_2_Activity_1() {
    hide("BDuck3");
    to("MDuck3", "BDuck_p2");
}
void Step3_Marshlet::Brush_2_Activity_2() {
    playEffects("duckfunny2");
    pomsyExpressions();
    hide("ADuck3");
    show("BDuck3");
    to("MDuck3", "ADuck_p2");
    to("pomsy1", "normal");
}
void Step3_Marshlet::Brush_2_Activity_3() {
    show("ADuck3");
    show("BDuck3");
    to("MDuck3", "cleanDuck");
    brushDone();
}

// --- the beak ------------------------------------------------------------------------------------
void Step3_Marshlet::Brush_3_Activity_1() {
    to("pomsy1", "moveFingerOnNose");
    to("MDuck3", "ADuck_p3");
    hide("ADuck3");
    to("ADuck3", "cleanDuck");
    show("BDuck3");
    to("BDuck3", "cleanDuck");
}
void Step3_Marshlet::Brush_3_Activity_2() { motherBrushed("momDuck_p3"); }
void Step3_Marshlet::Brush_3_Activity_3() {
    to("pomsy1", "normal");
    for (const char* d : {"MDuck3", "BDuck3", "ADuck3"}) to(d, "twinkle");
}
void Step3_Marshlet::Brush_3_Activity_4() {
    for (const char* d : {"MDuck3", "ADuck3", "BDuck3"}) to(d, "cleanDuck");
    brushDone();
}

// --- the bottom ------------------------------------------------------------------------------------
void Step3_Marshlet::Brush_4_Activity_1() {
    to("MDuck3", "ADuck_p4");
    show("BDuck3");
    to("BDuck3", "cleanDuck");
    hide("ADuck3");
}
void Step3_Marshlet::Brush_4_Activity_2() { motherBrushed("momDuck_p4"); }
void Step3_Marshlet::Brush_4_Activity_3() {
    playEffects("ducklaugh");
    for (const char* d : {"MDuck3", "BDuck3", "ADuck3"}) to(d, "laugh");
    to("pomsy1", "normal");
    beginHappyPause();
}
void Step3_Marshlet::Brush_4_Activity_4() {
    for (const char* d : {"MDuck3", "ADuck3", "BDuck3"}) to(d, "cleanDuck");
    brushDone();
}

// --- the neck ----------------------------------------------------------------------------------------
void Step3_Marshlet::Brush_5_Activity_1() {
    playEffects("duckfunny2");
    to("MDuck3", "ADuck_p5");
    show("BDuck3");
    hide("ADuck3");
    to("ADuck3", "cleanDuck");
    to("BDuck3", "cleanDuck");
}
void Step3_Marshlet::Brush_5_Activity_2() { motherBrushed("momDuck_p5"); }
void Step3_Marshlet::Brush_5_Activity_3() {
    to("MDuck3", "cleanDuck");
    to("ADuck3", "splashWater");
    to("BDuck3", "splashWater");
    to("pomsy1", "normal");
}
void Step3_Marshlet::Brush_5_Activity_4() {
    // Both ducklings' splashes call this; the first sends both on, so it runs once.
    playEffects("ducklaugh");
    to("MDuck3", "laughOne");
    to("ADuck3", "laugh");
    to("BDuck3", "laugh");
    beginHappyPause();
}
void Step3_Marshlet::Brush_5_Activity_5() {
    for (const char* d : {"MDuck3", "ADuck3", "BDuck3"}) to(d, "cleanDuck");
    brushDone();
}

// --- the head ---------------------------------------------------------------------------------------------
void Step3_Marshlet::Brush_6_Activity_1() {
    playEffects("duckfunny2");
    to("MDuck3", "ADuck_p6");
    hide("ADuck3");
    to("ADuck3", "cleanDuck");
    show("BDuck3");
    to("BDuck3", "cleanDuck");
}
void Step3_Marshlet::Brush_6_Activity_2() { motherBrushed("momDuck_p6"); }
void Step3_Marshlet::Brush_6_Activity_3() {
    to("MDuck3", "cleanDuck");
    brushDone();
}

}  // namespace activities::level3
