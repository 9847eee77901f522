#pragma once
// Level 5's binders: the shop hub and its clips; the task-up popup, the
// shopping and the farewell; the pet-section rack and its clips. The billing
// counter brings its own (step6_marshlet.hpp).

#include "activities/level_binders.hpp"

namespace activities::level5 {

// The classes of the level's three activities, as they are bound and listed.
inline constexpr const char* kHubClass = "Step5_Marshlet";
inline constexpr const char* kRackClass = "Step11_Marshlet";
inline constexpr const char* kCounterClass = "Step6_Marshlet";

BinderOf<level::Level5Board> bindStep5, bindStep5FigureClips, bindStep5ShopClips, bindStep11;
ArtList level5ArtExpectation;

}  // namespace activities::level5
