#include "activities/level9/level9_module.hpp"

#include "level/levels/level9.hpp"
#include "platform/class_space.hpp"

namespace activities::level9 {

void bindLevel9Module(platform::ClassSpace& space) {
    level::bindLevel9(space);
    bindStep13(space, space.shared<level::Level9Board>());
}

}  // namespace activities::level9
