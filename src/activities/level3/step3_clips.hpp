#pragma once
// Binds level 3's activity into the run's class space: the step itself and
// the frame scripts of its clips (Pomsy's poses, the ducks' poses, the door,
// the tub and its foam, the soap panel and bottle, the bubbles and their
// coins, the bubble, the hand and the top bar), the music and effects
// toggles of its settings drop-down and its logo button. The board is the
// level's class-wide fields, through which the clips reach the level's sound
// catalogue, its state and the basket flag.

#include "platform/art/art_check.hpp"

namespace level {
struct Level3Board;
}
namespace platform {
class ClassSpace;
}

namespace activities::level3 {

void bindStep3(platform::ClassSpace& space, level::Level3Board& board);

// Every instance, label and frame the activity's code names in its art.
platform::ArtExpectation step3ArtExpectation();

// The parts of bindStep3, one file each.
void bindStep3HeroineClips(platform::ClassSpace& space, level::Level3Board& board);
void bindStep3DuckClips(platform::ClassSpace& space, level::Level3Board& board);
void bindStep3SceneClips(platform::ClassSpace& space, level::Level3Board& board);
void bindStep3CareClips(platform::ClassSpace& space, level::Level3Board& board);

}  // namespace activities::level3
