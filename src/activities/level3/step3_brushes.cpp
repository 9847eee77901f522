// The six brush routines: the mother brushes one duck after another, each
// scene's clip calling the next step after its passes. Taps are off from the
// drop to the common end, which ticks the brush on the panel, asks for duck
// food and opens the panel again.

#include "activities/level3/step3_marshlet.hpp"
#include "activities/level3/level3_sounds.hpp"

namespace activities::level3 {

using S = audio::SoundController_Level3;

// Acts only while the brush count is exactly 1. takeItem raises that count when a brush is taken,
// before the routine starts, so the surprise and the laugh belong to the first brush turn and
// later turns pass through here without effect.
void Step3_Marshlet::pomsyExpressions() {
    if (brushGivenCnt != 1) return;
    to(N.pomsy1, N.surprised);
    playSound(S::SOUND_HAHA);
}

// Runs from checkFreeActivity, which has already cleared the brush flag, dropped the carried item
// and held the picks. It sets only the opening poses; the clips shown by those poses call the
// numbered steps.
void Step3_Marshlet::startBrush(const std::string& item) {
    if (item == N.p1) {
        to(N.MDuck3, N.duck_p1);
        return;
    }
    if (item == N.p2) {
        to(N.pomsy1, N.shakeBody);
        to(N.MDuck3, N.duck_p2);
        to(N.ADuck3, N.comeCloseA);
        to(N.BDuck3, N.comeCloseB);
        return;
    }
    // There is no return here: p5 adds a pose for Pomsy and then shares the setup below with p3,
    // p4 and p6.
    if (item == N.p5) to(N.pomsy1, N.lookAtDucksActivities);
    // The label is built from the item, so p4 sends the mother to "duck_p4".
    to(N.MDuck3, "duck_" + item);
    to(N.ADuck3, N.cleanDuck);
    // The first step of each routine that comes this way shows this duckling again.
    hide(N.BDuck3);
}

// Shared second step of the beak, bottom, neck and head routines. The step before it hid ADuck3,
// so both ducklings are shown again while the mother takes her own brushing pose.
void Step3_Marshlet::motherBrushed(const std::string& pose) {
    playEffects(C.duckfunny1);
    pomsyExpressions();
    to(N.MDuck3, pose);
    for (const StepName& d : {N.ADuck3, N.BDuck3}) {
        show(d);
        to(d, N.cleanDuck);
    }
}

void Step3_Marshlet::brushDone() {
    to(N.pomsy1, N.normal);
    allowPicks();
    // checkFreeActivity has already cleared brushOn, so optionsKindsAgain would not set this tick
    // from the flag; it is set directly. A missing tick clip is skipped.
    if (platform::Clip* tick = partIf(N.options_option1_brushChk)) tick->gotoAndStop(2);
    ask(H, N.food);
    // Starting at frame 2 brings the kind page back, and frame 5 sets takeClk again, which
    // takeItem had cleared.
    playFrom(N.options, 2);
}

// --- the back --------------------------------------------------------------------------------
void Step3_Marshlet::Brush_1_Activity_1() {
    to(N.MDuck3, N.BDuck_p1);
    to(N.ADuck3, N.cleanDuck);
    // This duckling is blanked and not hidden, so the next step brings it back with a pose alone.
    to(N.BDuck3, N.blank);
}
void Step3_Marshlet::Brush_1_Activity_2() {
    pomsyExpressions();
    playEffects(C.duckfunny1);
    hide(N.ADuck3);
    // The pose is set while the duckling is hidden, so it is already right when shown.
    to(N.ADuck3, N.cleanDuck);
    to(N.BDuck3, N.cleanDuck);
    to(N.MDuck3, N.ADuck_p1);
}
void Step3_Marshlet::Brush_1_Activity_3() {
    show(N.ADuck3);
    to(N.ADuck3, N.cleanDuck);
    to(N.MDuck3, N.cleanDuck);
    brushDone();
}

// --- under the wing ----------------------------------------------------------------------------
void Step3_Marshlet::Brush_2_Activity_1() {
    hide(N.BDuck3);
    to(N.MDuck3, N.BDuck_p2);
}
void Step3_Marshlet::Brush_2_Activity_2() {
    playEffects(C.duckfunny2);
    pomsyExpressions();
    hide(N.ADuck3);
    show(N.BDuck3);
    to(N.MDuck3, N.ADuck_p2);
    to(N.pomsy1, N.normal);
}
void Step3_Marshlet::Brush_2_Activity_3() {
    show(N.ADuck3);
    show(N.BDuck3);
    // Only the mother gets a new pose; the ducklings are shown in whatever pose they already hold.
    to(N.MDuck3, N.cleanDuck);
    brushDone();
}

// --- the beak ------------------------------------------------------------------------------------
void Step3_Marshlet::Brush_3_Activity_1() {
    to(N.pomsy1, N.moveFingerOnNose);
    to(N.MDuck3, N.ADuck_p3);
    hide(N.ADuck3);
    to(N.ADuck3, N.cleanDuck);
    show(N.BDuck3);
    to(N.BDuck3, N.cleanDuck);
}
void Step3_Marshlet::Brush_3_Activity_2() { motherBrushed("momDuck_p3"); }
void Step3_Marshlet::Brush_3_Activity_3() {
    to(N.pomsy1, N.normal);
    for (const StepName& d : {N.MDuck3, N.BDuck3, N.ADuck3}) to(d, N.twinkle);
}
void Step3_Marshlet::Brush_3_Activity_4() {
    // Leaving the sparkle on all three ducks also ends the passes that feed their shared count.
    for (const StepName& d : {N.MDuck3, N.ADuck3, N.BDuck3}) to(d, N.cleanDuck);
    brushDone();
}

// --- the bottom ------------------------------------------------------------------------------------
void Step3_Marshlet::Brush_4_Activity_1() {
    to(N.MDuck3, N.ADuck_p4);
    show(N.BDuck3);
    to(N.BDuck3, N.cleanDuck);
    hide(N.ADuck3);
}
void Step3_Marshlet::Brush_4_Activity_2() { motherBrushed("momDuck_p4"); }
void Step3_Marshlet::Brush_4_Activity_3() {
    playEffects(C.ducklaugh);
    for (const StepName& d : {N.MDuck3, N.BDuck3, N.ADuck3}) to(d, N.laugh);
    to(N.pomsy1, N.normal);
    // Picks stay held through the laugh, since brushDone is reached only in the step after it.
    beginHappyPause();
}
void Step3_Marshlet::Brush_4_Activity_4() {
    for (const StepName& d : {N.MDuck3, N.ADuck3, N.BDuck3}) to(d, N.cleanDuck);
    brushDone();
}

// --- the neck ----------------------------------------------------------------------------------------
void Step3_Marshlet::Brush_5_Activity_1() {
    playEffects(C.duckfunny2);
    to(N.MDuck3, N.ADuck_p5);
    show(N.BDuck3);
    hide(N.ADuck3);
    to(N.ADuck3, N.cleanDuck);
    to(N.BDuck3, N.cleanDuck);
}
void Step3_Marshlet::Brush_5_Activity_2() { motherBrushed("momDuck_p5"); }
void Step3_Marshlet::Brush_5_Activity_3() {
    to(N.MDuck3, N.cleanDuck);
    to(N.ADuck3, N.splashWater);
    to(N.BDuck3, N.splashWater);
    to(N.pomsy1, N.normal);
}
void Step3_Marshlet::Brush_5_Activity_4() {
    // Both ducklings' splashes call this; the first sends both on, so it runs once.
    playEffects(C.ducklaugh);
    to(N.MDuck3, N.laughOne);
    to(N.ADuck3, N.laugh);
    to(N.BDuck3, N.laugh);
    beginHappyPause();
}
void Step3_Marshlet::Brush_5_Activity_5() {
    for (const StepName& d : {N.MDuck3, N.ADuck3, N.BDuck3}) to(d, N.cleanDuck);
    brushDone();
}

// --- the head ---------------------------------------------------------------------------------------------
void Step3_Marshlet::Brush_6_Activity_1() {
    playEffects(C.duckfunny2);
    to(N.MDuck3, N.ADuck_p6);
    hide(N.ADuck3);
    to(N.ADuck3, N.cleanDuck);
    show(N.BDuck3);
    to(N.BDuck3, N.cleanDuck);
}
void Step3_Marshlet::Brush_6_Activity_2() { motherBrushed("momDuck_p6"); }
void Step3_Marshlet::Brush_6_Activity_3() {
    // motherBrushed left both ducklings shown and clean, so only the mother needs resetting.
    to(N.MDuck3, N.cleanDuck);
    brushDone();
}

}  // namespace activities::level3
