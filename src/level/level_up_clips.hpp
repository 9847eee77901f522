#pragma once
// The clips of the level-complete screen that carry frame scripts, one
// table each, bound under the level's class names:
//   cheer      plays at Pomsy's cheer label; its last frame stops the cheer
//              sound and sends Pomsy to "throwdiamonds";
//   coin throw plays there; mid-throw the coin sound, at its last frame the
//              screen's coins become collectable, the three buttons show,
//              the tray goes to "diamond" and Pomsy to "normal";
//   coin       dl1 .. dl18, armed for clicks when they appear at "diamond";
//   coin drop  diamondAdd of the panel counter; its last frame stops the coin
//              sound and ends the level after Next;
//   end-game   switches to its second look once per screen;
//   panel, coin collect and level 4's play button.
// Each clip finds its owners by climbing a fixed number of parents, so the
// nesting of the screen's art is part of their contract:
//   screen > levelUp > duck > lvlpomsy1 > lvlpomsy2 > lvlDiamond > dl1..dl18,
//   screen > levelUp > diamondMc > diamondAdd.
// Sounds are the level's own, found through the level controller above the
// clip, so two levels may share a clip class by name.

#include "level/level_profile.hpp"

namespace platform {
class ClassSpace;
}

namespace level {

void bindLevelUpClips(platform::ClassSpace& space, const LevelProfile& profile);

}  // namespace level
