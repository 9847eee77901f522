#pragma once
// Level 9's binders: the morning scene and the backyard with their clips.
// The swimming lesson brings its own (step15_marshlet.hpp).

#include "activities/level_binders.hpp"

namespace activities::level9 {

BinderOf<level::Level9Board> bindStep13, bindStep14;
ArtList level9ArtExpectation;

}  // namespace activities::level9
