#pragma once
// The whole level-7 module's code: the level's frame and its two
// activities, the pond hub and the tool mini-games, with their clips. The
// module registry names it for "Level7".

#include "platform/art/art_check.hpp"

namespace level {
struct Level7Board;
}
namespace platform {
class ClassSpace;
}

namespace activities::level7 {

void bindLevel7Module(platform::ClassSpace& space);

// The parts of the binding.
void bindLevel7Clips(platform::ClassSpace& space, level::Level7Board& board);
void bindLevel7LaterClips(platform::ClassSpace& space, level::Level7Board& board);
// Figures, holders and props that only rest where the code sends them.
void bindLevel7Resting(platform::ClassSpace& space);

// Every instance, label and frame the level's activity code names in its art.
platform::ArtExpectation level7ArtExpectation();

}  // namespace activities::level7
