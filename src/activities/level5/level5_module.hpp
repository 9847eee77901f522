#pragma once
// The whole level-5 module's code: the level's frame and controller and the
// shop hub with its clips. The module registry names it for "Level5".

#include "platform/art/art_check.hpp"

namespace platform {
class ClassSpace;
}
namespace level {
struct Level5Board;
}

namespace activities::level5 {

void bindLevel5Module(platform::ClassSpace& space);

// The shop hub and its clips (after the level's frame).
void bindStep5(platform::ClassSpace& space, level::Level5Board& board);
void bindStep5FigureClips(platform::ClassSpace& space, level::Level5Board& board);
// The task-up popup, the shopping and the farewell.
void bindStep5ShopClips(platform::ClassSpace& space, level::Level5Board& board);
// The pet-section rack and its clips.
void bindStep11(platform::ClassSpace& space, level::Level5Board& board);

// Every instance, label and frame the level's activity code names in its art.
platform::ArtExpectation level5ArtExpectation();

}  // namespace activities::level5
