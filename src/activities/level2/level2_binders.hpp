#pragma once
// Level 2's binders: the duck bath step and the frame scripts of its clips
// (Pomsy's and the ducks' poses, the dustbin, the tub, the mud skins, the
// lights, the music panel and the two bubbles), the music and effects
// toggles of its settings drop-down.

#include "activities/level_binders.hpp"

namespace activities::level2 {

BinderOf<level::Level2Board> bindStep2, bindStep2FigureClips, bindStep2SceneClips;
ArtList level2ArtExpectation;

}  // namespace activities::level2
