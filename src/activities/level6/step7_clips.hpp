#pragma once
// Binds level 6's activity into the run's class space: the step and the
// frame scripts of its clips (Pomsy's animations, her bubble, the check
// list, the trolley and its drives, the wood panel, the colour and wood
// displays and the clips that only hold still), and the plain toggles of
// its settings drop-down, which the step serves itself.

#include "platform/art/art_check.hpp"

namespace level {
struct Level6Board;
}
namespace platform {
class ClassSpace;
}

namespace activities::level6 {

void bindStep7(platform::ClassSpace& space, level::Level6Board& board);

// Every instance, label and frame the activity's code names in its art.
platform::ArtExpectation step7ArtExpectation();

// The parts of bindStep7, one file each.
void bindStep7HeroineClips(platform::ClassSpace& space, level::Level6Board& board);
void bindStep7SceneClips(platform::ClassSpace& space, level::Level6Board& board);

}  // namespace activities::level6
