#include "activities/level8/level8_module.hpp"

#include "level/levels/level8.hpp"
#include "platform/class_space.hpp"

namespace activities::level8 {

void bindLevel8Module(platform::ClassSpace& space) {
    level::bindLevel8(space);
    level::Level8Board& board = space.shared<level::Level8Board>();
    bindStep10(space, board);
    bindStep10FigureClips(space, board);
    bindStep12(space, board);
}

}  // namespace activities::level8
