#pragma once
// The level-9 module's code: the level's frame and controller and, so far,
// the morning scene and the backyard with their clips. The module registry names it for
// "Level9".

namespace platform {
class ClassSpace;
}
namespace level {
struct Level9Board;
}

namespace activities::level9 {

void bindLevel9Module(platform::ClassSpace& space);

// The morning scene and its clips (after the level's frame).
void bindStep13(platform::ClassSpace& space, level::Level9Board& board);
// The backyard and its clips.
void bindStep14(platform::ClassSpace& space, level::Level9Board& board);

}  // namespace activities::level9
