#pragma once
// The names each activity of level 8 compares with, one table an activity
// (step_names.hpp): the activity holds its table against the art when it
// starts.

#include "activities/engine/step_names.hpp"

namespace activities::level8 {

// The duck-house hub.
struct Step10Names : StepNames {
    const StepName brisaWantDuck = demand("brisaWantDuck"), clickBack = demand("clickBack"),
                   clickFrBrLight = demand("clickFrBrLight"), foodForDuck = demand("foodForDuck"),
                   pickPhone = demand("pickPhone"), wantAllDucks = demand("wantAllDucks"),
                   wantBackPlace = demand("wantBackPlace"), wantBrewer = demand("wantBrewer"),
                   wantDishesh = demand("wantDishesh"), wantDuckFrPamper = demand("wantDuckFrPamper"),
                   wantGlowTbl = demand("wantGlowTbl"), wantHomeDec = demand("wantHomeDec"),
                   wantLighOff = demand("wantLighOff"), wantPaper = demand("wantPaper"),
                   wantPlastickBag = demand("wantPlastickBag"), wantSit = demand("wantSit"),
                   wantSofa = demand("wantSofa"), wantStrtFood = demand("wantStrtFood"),
                   wantWater = demand("wantWater"), wantWaterDuck = demand("wantWaterDuck"),
                   wantWoodSheet = demand("wantWoodSheet");
    const StepName brisaDropDuck = wish("brisaDropDuck"), callLevelup = wish("callLevelup"),
                   clickFrGoOutDuck = wish("clickFrGoOutDuck");
    const StepName end = label("end"), feedingFood = label("feedingFood"), foodBoxMc = label("foodBoxMc"),
                   gettingStand = label("gettingStand"), goingDialog = label("goingDialog"),
                   lookAtHouse = label("lookAtHouse"), lookAtHouse1 = label("lookAtHouse1"),
                   lookAtWoodenPaper = label("lookAtWoodenPaper"), lookAtWoodenSheet = label("lookAtWoodenSheet"),
                   selectFood = label("selectFood"), toHer = label("toHer");
    const StepName buyPopUpClose = instance("buyPopUpClose");
};

// The grass bag and the sewing.
struct Step12Names : StepNames {
    const StepName grassMc = label("grassMc"), pocketLbl = label("pocketLbl");
};

}  // namespace activities::level8
