#include "activities/level9/level9_module.hpp"

#include "level/levels/level9.hpp"
#include "platform/class_space.hpp"

namespace activities::level9 {

void bindLevel9Module(platform::ClassSpace& space) {
    level::bindLevel9(space);
    level::Level9Board& board = space.shared<level::Level9Board>();
    bindStep13(space, board);
    bindStep14(space, board);
}

}  // namespace activities::level9
