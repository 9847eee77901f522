#pragma once
// The names each activity of level 2 compares with, one table an activity
// (step_names.hpp): the activity holds its table against the art when it
// starts.

#include "activities/engine/step_names.hpp"

namespace activities::level2 {

// The duck bath.
struct Step2Names : StepNames {
    const StepName eatSoap = demand("eatSoap");
    const StepName clickDustBinDuckCap = wish("clickDustBinDuckCap"), duckCapLaugh = wish("duckCapLaugh"),
                   ducksDance = wish("ducksDance");
    const StepName clickDustBin = label("clickDustBin"), duckComeOut = label("duckComeOut"),
                   duckNormalCap = label("duckNormalCap"), end = label("end"), h_ducks = label("h_ducks"),
                   hangingString = label("hangingString"), hangingString1 = label("hangingString1"),
                   opts = label("opts");
    // Her tense sound goes on at this label, which the level's art does not have.
    const StepName headinHat = absentLabel("headinHat");
    const StepName musicPopUpClose = instance("musicPopUpClose");
};

}  // namespace activities::level2
