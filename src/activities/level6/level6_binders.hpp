#pragma once
// Level 6's binders: the shelves step and the frame scripts of its clips
// (Pomsy's animations, her bubble, the check list, the trolley and its
// drives, the wood panel, the colour and wood displays and the clips that
// only hold still), and the plain toggles of its settings drop-down, which
// the step serves itself.

#include "activities/level_binders.hpp"

namespace activities::level6 {

BinderOf<level::Level6Board> bindStep7, bindStep7HeroineClips, bindStep7SceneClips;
ArtList level6ArtExpectation;

}  // namespace activities::level6
