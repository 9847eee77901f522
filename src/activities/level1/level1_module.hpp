#pragma once
// The whole level-1 module's code: the level's frame (controller, intro,
// pause and level-complete screens) and its activity, the garden. The
// module registry names it for "Level1".

namespace platform {
class ClassSpace;
}

namespace activities::level1 {

void bindLevel1Module(platform::ClassSpace& space);

}  // namespace activities::level1
