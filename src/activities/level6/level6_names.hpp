#pragma once
// The names each activity of level 6 compares with, one table an activity
// (step_names.hpp): the activity holds its table against the art when it
// starts.

#include "activities/engine/step_names.hpp"

namespace activities::level6 {

// Shelves and tools.
struct Step7Names : StepNames {
    const StepName clickMeFrList = demand("clickMeFrList"), inBetweenAct = demand("inBetweenAct"),
                   pickMeFrTrolly = demand("pickMeFrTrolly"), shelfPick = demand("shelfPick"),
                   shopping = demand("shopping");
    const StepName end = label("end"), selectOptions = label("selectOptions"), start = label("start");
    const StepName dragMc = instance("dragMc"), s1 = instance("s1"), s2 = instance("s2"), s3 = instance("s3"),
                   s4 = instance("s4"), woodenMc = instance("woodenMc");
};

}  // namespace activities::level6
