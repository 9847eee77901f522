#pragma once
// Binds level 2's activity into the run's class space: the step itself and
// the frame scripts of its clips (Pomsy's and the ducks' poses, the
// dustbin, the tub, the mud skins, the lights, the music panel and the two
// bubbles), the music and effects toggles of its settings drop-down. The
// level's binder calls it after binding the level's frame; the board is the
// level's class-wide fields, through which the clips reach the mud flag and
// the level's sound catalogue.

#include "platform/art/art_check.hpp"

namespace level {
struct Level2Board;
}
namespace platform {
class ClassSpace;
}

namespace activities::level2 {

void bindStep2(platform::ClassSpace& space, level::Level2Board& board);

// Every instance, label and frame the activity's code names in its art.
platform::ArtExpectation step2ArtExpectation();

// The parts of bindStep2, one file each.
void bindStep2FigureClips(platform::ClassSpace& space, level::Level2Board& board);
void bindStep2SceneClips(platform::ClassSpace& space, level::Level2Board& board);

}  // namespace activities::level2
