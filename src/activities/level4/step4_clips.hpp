#pragma once
// Binds level 4's activity into the run's class space: the step and the
// frame scripts of its clips (Pomsy's, the ducks' and the mother's
// animations, the zoomed first aid, the two choice panels, the tray, the
// bubble and the top bar), the music and effects toggles of its settings
// drop-down and its logo button. The board is the level's class-wide
// fields, through which the clips reach the level's catalogue and state.

#include "platform/art/art_check.hpp"

namespace level {
struct LevelBoard;
}
namespace platform {
class ClassSpace;
}

namespace activities::level4 {

void bindStep4(platform::ClassSpace& space, level::LevelBoard& board);

// Every instance, label and frame the activity's code names in its art.
platform::ArtExpectation step4ArtExpectation();

// The parts of bindStep4, one file each.
void bindStep4FigureClips(platform::ClassSpace& space, level::LevelBoard& board);
void bindStep4SceneClips(platform::ClassSpace& space, level::LevelBoard& board);

}  // namespace activities::level4
