#pragma once
// The names each activity of level 4 compares with, one table an activity
// (step_names.hpp): the activity holds its table against the art when it
// starts.

#include "activities/engine/step_names.hpp"

namespace activities::level4 {

// First aid and feeding.
struct Step4Names : StepNames {
    const StepName basketDucks = demand("basketDucks"), callMom = demand("callMom"),
                   chotaduck1 = demand("chotaduck1"), dryer = demand("dryer"), fillBowl = demand("fillBowl"),
                   firstAidKit = demand("firstAidKit"), food1 = demand("food1"), giveInjDuck = demand("giveInjDuck"),
                   h_hungryduck = demand("h_hungryduck"), injuredduck = demand("injuredduck"),
                   mammaduck1 = demand("mammaduck1"), pickPomsyFromDoor = demand("pickPomsyFromDoor"),
                   placechotaduck1 = demand("placechotaduck1"), placemammaduck1 = demand("placemammaduck1"),
                   pomsyKitchen = demand("pomsyKitchen"), putFood = demand("putFood"),
                   treatDuck = demand("treatDuck"), water1 = demand("water1");
    const StepName addIodine = wish("addIodine"), bandage = wish("bandage"), clickDoor = wish("clickDoor"),
                   clickDuck = wish("clickDuck"), cottonBall = wish("cottonBall"), cutBandage = wish("cutBandage"),
                   foodSelectionActivity = wish("foodSelectionActivity"), iodineBottle = wish("iodineBottle"),
                   ointment = wish("ointment"), removebandage = wish("removebandage"),
                   startTreatment = wish("startTreatment"), swabs = wish("swabs"), swabsPick = wish("swabsPick"),
                   zoomOut = wish("zoomOut");
    const StepName end = label("end"), selectFood = label("selectFood"), treatment = label("treatment");
    const StepName buyPopUpClose = instance("buyPopUpClose"), cottonHit = instance("cottonHit"),
                   foodBox = instance("foodBox");
};

}  // namespace activities::level4
