#pragma once
// Level 5's binders: the shop hub and its clips; the task-up popup, the
// shopping and the farewell; the pet-section rack and its clips. The billing
// counter brings its own (step6_marshlet.hpp).

#include "activities/level_binders.hpp"

namespace activities::level5 {

BinderOf<level::Level5Board> bindStep5, bindStep5FigureClips, bindStep5ShopClips, bindStep11;
ArtList level5ArtExpectation;

}  // namespace activities::level5
