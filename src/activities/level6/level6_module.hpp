#pragma once
// The whole level-6 module's code: the level's frame (controller, intro,
// pause and level-complete screens) and its activity, the shelves and the
// tools. The module registry names it for "Level6".

namespace platform {
class ClassSpace;
}

namespace activities::level6 {

void bindLevel6Module(platform::ClassSpace& space);

}  // namespace activities::level6
