#pragma once
// The names each activity of level 3 compares with, one table an activity
// (step_names.hpp): the activity holds its table against the art when it
// starts.

#include "activities/engine/step_names.hpp"

namespace activities::level3 {

// Bath and care.
struct Step3Names : StepNames {
    const StepName applyCream = demand("applyCream"), askDoor = demand("askDoor"),
                   askInjuredDuck = demand("askInjuredDuck"), brush = demand("brush"),
                   clickShower = demand("clickShower"), crabClick = demand("crabClick"),
                   duckOnShelf = demand("duckOnShelf"), ducksonbasket = demand("ducksonbasket"),
                   elephantShower = demand("elephantShower"), food = demand("food"),
                   freeToUserEnd = demand("freeToUserEnd"), h_basket = demand("h_basket"),
                   h_basket2 = demand("h_basket2"), h_dunk = demand("h_dunk"),
                   h_injuredduck = demand("h_injuredduck"), handshower = demand("handshower"),
                   injuredDuckInTub = demand("injuredDuckInTub"), pomsyWithCream = demand("pomsyWithCream"),
                   putDuckOnMumma = demand("putDuckOnMumma"), soapBottle = demand("soapBottle"),
                   sponge = demand("sponge"), toy = demand("toy"), wipeAllDucks = demand("wipeAllDucks");
    const StepName blastbubble = wish("blastbubble"), chooseSoap = wish("chooseSoap"), clickDoor = wish("clickDoor"),
                   endLevel3 = wish("endLevel3"), freeToUser = wish("freeToUser"), getCream = wish("getCream"),
                   pickPomsyWithCream = wish("pickPomsyWithCream"), pomsyfood = wish("pomsyfood"),
                   pomsySoabbubble = wish("pomsySoabbubble");
    const StepName burstBubble = label("burstBubble"), end = label("end"),
                   endOfUserActivity = label("endOfUserActivity"), full = label("full"),
                   mudInWater = label("mudInWater"), on = label("on"), one = label("one"), opt44 = label("opt44"),
                   p1 = label("p1"), p4 = label("p4"), p5 = label("p5"), p6 = label("p6"), start = label("start"),
                   stop = label("stop");
    const StepName ADuck1 = instance("ADuck1"), aqua = instance("aqua"), BDuck1 = instance("BDuck1"),
                   btnClose = instance("btnClose"), btnNextActivity = instance("btnNextActivity"),
                   buyPopUpClose = instance("buyPopUpClose"), elephShower = instance("elephShower"),
                   MDuck1 = instance("MDuck1"), MDuck3 = instance("MDuck3"), p2 = instance("p2"), p3 = instance("p3"),
                   shelfhit = instance("shelfhit"), toy5 = instance("toy5");
};

}  // namespace activities::level3
