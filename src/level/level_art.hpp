#pragma once
// Everything the level frame's code names in a level's art: the classes it
// creates and binds, and in each the instances, text fields, labels and
// frames it reaches for or scripts. The art test checks each Level file
// against it; an activity's own names are listed by the activity.

#include "level/level_profile.hpp"
#include "platform/art/art_check.hpp"

namespace level {

platform::ArtExpectation levelFrameArt(const LevelProfile& profile);

}  // namespace level
