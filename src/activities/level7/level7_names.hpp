#pragma once
// The names each activity of level 7 compares with, one table an activity
// (step_names.hpp): the activity holds its table against the art when it
// starts.

#include "activities/engine/step_names.hpp"

namespace activities::level7 {

// The pond-building hub.
struct Step8Names : StepNames {
    const StepName afterTubHole = demand("afterTubHole"), duckHouseHint1 = demand("duckHouseHint1"),
                   funnyLook = demand("funnyLook"), makeHouseTalk = demand("makeHouseTalk"),
                   openDoor = demand("openDoor"), openYardDoor = demand("openYardDoor"),
                   pickWithTrolly = demand("pickWithTrolly"), pomsyClapAfterFuga = demand("pomsyClapAfterFuga"),
                   pomsyClapAfterWoodenPlate = demand("pomsyClapAfterWoodenPlate"),
                   someOneAtDoor = demand("someOneAtDoor"), wantBlankTub = demand("wantBlankTub"),
                   wantBlower = demand("wantBlower"), wantCapFrTub = demand("wantCapFrTub"),
                   wantPipeWater = demand("wantPipeWater"), wantTubFrhole = demand("wantTubFrhole"),
                   wantWhitePipe = demand("wantWhitePipe"), wantWoodenStick = demand("wantWoodenStick");
    const StepName askForBlow = wish("askForBlow"), brisaAsk = wish("brisaAsk"), closeTap = wish("closeTap"),
                   pickStick = wish("pickStick"), talkOnPhone = wish("talkOnPhone"), wantSticks = wish("wantSticks");
    const StepName clap = label("clap"), laugh = label("laugh"), laughDuck = label("laughDuck"),
                   laughEnd = label("laughEnd");
    const StepName dragMc = instance("dragMc");
};

// The tool mini-games.
struct Step9Names : StepNames {
    const StepName hamerAct = scene("hamerAct");
    const StepName pumpMc = label("pumpMc"), withHammer = label("withHammer");
};

}  // namespace activities::level7
