#pragma once
// Level 1's binders: the garden step and the frame scripts of its clips (the
// animations under the figures' labels, the bubble, the food panel, the
// zoomed game, the see-saw and the top bar), the music and effects toggles
// of its settings drop-down and its logo button.

#include "activities/level_binders.hpp"

namespace activities::level1 {

BinderOf<level::LevelBoard> bindStep1, bindStep1HeroineClips, bindStep1PetClips, bindStep1SceneClips;
ArtList level1ArtExpectation;

}  // namespace activities::level1
