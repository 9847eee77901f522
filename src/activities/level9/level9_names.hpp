#pragma once
// The names each activity of level 9 compares with, one table an activity
// (step_names.hpp): the activity holds its table against the art when it
// starts.

#include "activities/engine/step_names.hpp"

namespace activities::level9 {

// The morning.
struct Step13Names : StepNames {
    const StepName pickHerself = demand("pickHerself"), wantDucHome = demand("wantDucHome"),
                   wantDuckHose = demand("wantDuckHose"), wantSwitchOn = demand("wantSwitchOn");
    const StepName wishGdMrng = label("wishGdMrng");
};

// The backyard.
struct Step14Names : StepNames {
    const StepName askToNearTub = wish("askToNearTub"), callSwimmingScreen = wish("callSwimmingScreen"),
                   duckSlide = wish("duckSlide"), praisePomsy = wish("praisePomsy");
    const StepName pickDad = demand("pickDad"), removeFloat = demand("removeFloat"),
                   wantDuckHome = demand("wantDuckHome"), wantFlag = demand("wantFlag"),
                   wantFloat = demand("wantFloat"), wantForBandage = demand("wantForBandage");
    const StepName dad1Lbl = label("dad1Lbl"), lastDialogHurray = label("lastDialogHurray"), laugh = label("laugh"),
                   noSayAnim = label("noSayAnim"), sayStop = label("sayStop"), selectFlag = label("selectFlag"),
                   selectFloat = label("selectFloat"), splashedWater = label("splashedWater"),
                   talkWithDuck = label("talkWithDuck"), treatment = label("treatment");
    const StepName duckFOptions = instance("duckFOptions"), DflagMc = instance("DflagMc"),
                   flagMc = instance("flagMc"), legHit = instance("legHit"), panelClose = instance("panelClose");
};

// The swimming lesson.
struct Step15Names : StepNames {};

}  // namespace activities::level9
