#include "activities/level6/level6_module.hpp"

#include "activities/level6/step7_clips.hpp"
#include "level/levels/level6.hpp"
#include "platform/class_space.hpp"

namespace activities::level6 {

void bindLevel6Module(platform::ClassSpace& space) {
    level::bindLevel6(space);
    bindStep7(space, space.shared<level::Level6Board>());
}

}  // namespace activities::level6
