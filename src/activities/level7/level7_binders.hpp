#pragma once
// Level 7's binders: the pond hub and the tool mini-games with their clips,
// and the figures, holders and props that only rest where the code sends
// them.

#include "activities/level_binders.hpp"

namespace activities::level7 {

BinderOf<level::Level7Board> bindLevel7Clips, bindLevel7LaterClips;
void bindLevel7Resting(platform::ClassSpace& space);
ArtList level7ArtExpectation;

}  // namespace activities::level7
