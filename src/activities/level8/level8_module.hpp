#pragma once
// The whole level-8 module's code: the level's frame and controller, the
// house hub and the grass-bag and sewing mini-game with their clips. The
// module registry names it for "Level8".

#include "platform/art/art_check.hpp"

namespace platform {
class ClassSpace;
}
namespace level {
struct Level8Board;
}

namespace activities::level8 {

void bindLevel8Module(platform::ClassSpace& space);

// The activities and their clips (after the level's frame).
void bindStep10(platform::ClassSpace& space, level::Level8Board& board);
void bindStep10FigureClips(platform::ClassSpace& space, level::Level8Board& board);
void bindStep12(platform::ClassSpace& space, level::Level8Board& board);

// Every instance, label and frame the level's activity code names in its art.
platform::ArtExpectation level8ArtExpectation();

}  // namespace activities::level8
