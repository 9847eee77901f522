#include "activities/level4/level4_module.hpp"

#include "activities/level4/step4_clips.hpp"
#include "level/levels/level4.hpp"
#include "platform/class_space.hpp"

namespace activities::level4 {

void bindLevel4Module(platform::ClassSpace& space) {
    level::bindLevel4(space);
    bindStep4(space, space.shared<level::Level4Board>());
}

}  // namespace activities::level4
