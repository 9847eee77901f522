#include "activities/level3/level3_module.hpp"

#include "activities/level3/step3_clips.hpp"
#include "level/levels/level3.hpp"
#include "platform/class_space.hpp"

namespace activities::level3 {

void bindLevel3Module(platform::ClassSpace& space) {
    level::bindLevel3(space);
    bindStep3(space, space.shared<level::Level3Board>());
}

}  // namespace activities::level3
