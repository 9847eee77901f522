#pragma once
// Level 3's binders: the bathroom step and the frame scripts of its clips
// (Pomsy's poses, the ducks' poses, the door, the tub and its foam, the soap
// panel and bottle, the bubbles and their coins, the bubble, the hand and
// the top bar), the music and effects toggles of its settings drop-down and
// its logo button.

#include "activities/level_binders.hpp"

namespace activities::level3 {

BinderOf<level::Level3Board> bindStep3, bindStep3HeroineClips, bindStep3DuckClips, bindStep3SceneClips,
    bindStep3CareClips;
ArtList level3ArtExpectation;

}  // namespace activities::level3
