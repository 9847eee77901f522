#include "activities/level1/level1_module.hpp"

#include "activities/level1/step1_clips.hpp"
#include "level/levels/level1.hpp"
#include "platform/class_space.hpp"

namespace activities::level1 {

void bindLevel1Module(platform::ClassSpace& space) {
    level::bindLevel1(space);
    bindStep1(space, space.shared<level::Level1Board>());
}

}  // namespace activities::level1
