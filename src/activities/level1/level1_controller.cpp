#include "activities/level1/level1_controller.hpp"

#include "level/level_frame.hpp"
#include "platform/class_space.hpp"

namespace level {

void bindLevel1(platform::ClassSpace& space) {
    bindLevelFrame(space, level1Profile(), space.shared<Level1Board>());
}

}  // namespace level
