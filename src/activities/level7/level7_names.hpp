#pragma once
// The names each activity of level 7 compares with, one table an activity
// (step_names.hpp): the activity holds its table against the art when it
// starts.

#include "activities/engine/step_names.hpp"

namespace activities::level7 {

// The pond-building hub.
struct Step8Names : StepNames {
    const StepName afterTubHole = demand("afterTubHole"), clickEagle = demand("clickEagle"),
                   comePomsy = demand("comePomsy"), dropBehind = demand("dropBehind"),
                   duckHouseHint = demand("duckHouseHint"), duckHouseHint1 = demand("duckHouseHint1"),
                   funnyLook = demand("funnyLook"), giveSteelRake = demand("giveSteelRake"),
                   makeHouseTalk = demand("makeHouseTalk"), openDoor = demand("openDoor"),
                   openYardDoor = demand("openYardDoor"), pickFrBackPos = demand("pickFrBackPos"),
                   pickFrTub = demand("pickFrTub"), pickWithTrolly = demand("pickWithTrolly"),
                   pomsyClapAfterFuga = demand("pomsyClapAfterFuga"),
                   pomsyClapAfterWoodenPlate = demand("pomsyClapAfterWoodenPlate"),
                   someOneAtDoor = demand("someOneAtDoor"), wantBlankTub = demand("wantBlankTub"),
                   wantBlower = demand("wantBlower"), wantCapFrTub = demand("wantCapFrTub"),
                   wantPipeWater = demand("wantPipeWater"), wantSlider = demand("wantSlider"),
                   wantTubFrhole = demand("wantTubFrhole"), wantWhitePipe = demand("wantWhitePipe"),
                   wantWoodenStick = demand("wantWoodenStick");
    const StepName askForBlow = wish("askForBlow"), brisaAsk = wish("brisaAsk"),
                   clickEagleDone = wish("clickEagleDone"), closeTap = wish("closeTap"), openTap = wish("openTap"),
                   pickStick = wish("pickStick"), pomsyEnter = wish("pomsyEnter"), talkOnPhone = wish("talkOnPhone"),
                   wantSticks = wish("wantSticks");
    const StepName clap = label("clap"), laugh = label("laugh"), laughDuck = label("laughDuck"),
                   laughEnd = label("laughEnd");
    const StepName dragMc = instance("dragMc");
};

// The tool mini-games.
struct Step9Names : StepNames {
    const StepName pumpMc = label("pumpMc"), withHammer = label("withHammer");
    const StepName hamerAct = scene("hamerAct");
};

}  // namespace activities::level7
