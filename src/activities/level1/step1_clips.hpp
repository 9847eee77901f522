#pragma once
// Binds level 1's activity into the run's class space: the step itself and
// the frame scripts of its clips (the animations under the figures' labels,
// the bubble, the food panel, the zoomed game, the see-saw and the top bar),
// the music and effects toggles of its settings drop-down and its logo
// button. The level's binder calls it after binding the level's frame; the
// board is the level's class-wide fields, through which the clips reach the
// level's sound catalogue and state.

#include "platform/art/art_check.hpp"

namespace level {
struct LevelBoard;
}
namespace platform {
class ClassSpace;
}

namespace activities::level1 {

void bindStep1(platform::ClassSpace& space, level::LevelBoard& board);

// Every instance, label and frame the activity's code names in its art.
platform::ArtExpectation step1ArtExpectation();

// The parts of bindStep1, one file each.
void bindStep1HeroineClips(platform::ClassSpace& space, level::LevelBoard& board);
void bindStep1PetClips(platform::ClassSpace& space, level::LevelBoard& board);
void bindStep1SceneClips(platform::ClassSpace& space, level::LevelBoard& board);

}  // namespace activities::level1
