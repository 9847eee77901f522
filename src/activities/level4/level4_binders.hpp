#pragma once
// Level 4's binders: the first-aid step and the frame scripts of its clips
// (Pomsy's, the ducks' and the mother's animations, the zoomed first aid,
// the two choice panels, the tray, the bubble and the top bar), the music
// and effects toggles of its settings drop-down and its logo button.

#include "activities/level_binders.hpp"

namespace activities::level4 {

BinderOf<level::LevelBoard> bindStep4, bindStep4FigureClips, bindStep4SceneClips;
ArtList level4ArtExpectation;

}  // namespace activities::level4
