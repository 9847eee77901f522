#pragma once
// Level 8's binders: the house hub and the grass-bag and sewing mini-game
// with their clips.

#include "activities/level_binders.hpp"

namespace activities::level8 {

BinderOf<level::Level8Board> bindStep10, bindStep10FigureClips, bindStep12;
ArtList level8ArtExpectation;

}  // namespace activities::level8
