#pragma once
// How Pomsy and the duckling in the tub grow impatient in the duck bath.

#include "activities/engine/mood_ladder.hpp"

namespace activities::level2 {

// Pomsy waits in her pose family "Expnormalduck", "ExpTenseduck",
// "ExpSobbingduck" (three frames in a row) and walks it every 60 frames:
// tense, sobbing, tense, sobbing ...
const MoodLadder& pomsyImpatience();
// The duckling quacks on the frame after its waiting pose and back.
const MoodLadder& duckImpatience();

}  // namespace activities::level2
