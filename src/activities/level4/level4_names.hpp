#pragma once
// The names each activity of level 4 compares with, one table an activity
// (step_names.hpp): the activity holds its table against the art when it
// starts.

#include "activities/engine/step_names.hpp"

namespace activities::level4 {

// First aid and feeding.
struct Step4Names : StepNames {
    const StepName chotaduck1 = demand("chotaduck1"), fillBowl = demand("fillBowl"),
                   firstAidKit = demand("firstAidKit"), food1 = demand("food1"), giveInjDuck = demand("giveInjDuck"),
                   injuredduck = demand("injuredduck"), mammaduck1 = demand("mammaduck1"),
                   placechotaduck1 = demand("placechotaduck1"), placemammaduck1 = demand("placemammaduck1");
    const StepName cottonBall = wish("cottonBall"), startTreatment = wish("startTreatment"),
                   swabsPick = wish("swabsPick");
    const StepName end = label("end"), selectFood = label("selectFood"), treatment = label("treatment");
    const StepName buyPopUpClose = instance("buyPopUpClose"), cottonHit = instance("cottonHit"),
                   foodBox = instance("foodBox");
};

}  // namespace activities::level4
