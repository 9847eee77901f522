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
    const StepName pickAllDucks = wish("pickAllDucks");
    const StepName wishGdMrng = label("wishGdMrng");
};

// The backyard.
struct Step14Names : StepNames {
    const StepName clickMummaDuck = demand("clickMummaDuck"), clickShower = demand("clickShower"),
                   clickShower1 = demand("clickShower1"), pickDad = demand("pickDad"), pickDad1 = demand("pickDad1"),
                   pickFrBackPos = demand("pickFrBackPos"), pomsyWantAllDucks = demand("pomsyWantAllDucks"),
                   putDucksOnPond = demand("putDucksOnPond"), removeFloat = demand("removeFloat"),
                   wantDuck9 = demand("wantDuck9"), wantDuckFrShower1 = demand("wantDuckFrShower1"),
                   wantDuckHome = demand("wantDuckHome"), wantDuckInWater = demand("wantDuckInWater"),
                   wantFlag = demand("wantFlag"), wantFloat = demand("wantFloat"),
                   wantForBandage = demand("wantForBandage"), wantHandDuck = demand("wantHandDuck"),
                   wantMudDuck = demand("wantMudDuck"), wantMudDuck1 = demand("wantMudDuck1"),
                   wantTub = demand("wantTub");
    const StepName askToNearTub = wish("askToNearTub"), bandageRemoved = wish("bandageRemoved"),
                   callSwimmingScreen = wish("callSwimmingScreen"), clickBothDucks = wish("clickBothDucks"),
                   duckSlide = wish("duckSlide"), praisePomsy = wish("praisePomsy"), wantDuck90 = wish("wantDuck90"),
                   wantPondFrShwr = wish("wantPondFrShwr");
    const StepName dad1Lbl = label("dad1Lbl"), lastDialogHurray = label("lastDialogHurray"), laugh = label("laugh"),
                   noSayAnim = label("noSayAnim"), sayStop = label("sayStop"), selectFlag = label("selectFlag"),
                   selectFloat = label("selectFloat"), splashedWater = label("splashedWater"),
                   talkWithDuck = label("talkWithDuck"), treatment = label("treatment");
    const StepName DflagMc = instance("DflagMc"), duckFOptions = instance("duckFOptions"),
                   flagMc = instance("flagMc"), legHit = instance("legHit"), panelClose = instance("panelClose");
};

// The swimming lesson.
struct Step15Names : StepNames {};

}  // namespace activities::level9
