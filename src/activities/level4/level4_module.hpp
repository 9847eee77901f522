#pragma once
// The whole level-4 module's code: the level's frame (controller, intro,
// pause and level-complete screens) and its activity, the first-aid room.
// The module registry names it for "Level4".

namespace platform {
class ClassSpace;
}

namespace activities::level4 {

void bindLevel4Module(platform::ClassSpace& space);

}  // namespace activities::level4
