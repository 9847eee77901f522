#pragma once
// Level 3's whole module: the level's frame (controller, intro, pause and
// level-complete screens) and its bathroom activity.

namespace platform {
class ClassSpace;
}

namespace activities::level3 {

void bindLevel3Module(platform::ClassSpace& space);

}  // namespace activities::level3
