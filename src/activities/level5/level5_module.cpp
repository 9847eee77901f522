#include "activities/level5/level5_module.hpp"

#include "activities/level5/step6_marshlet.hpp"

#include "level/levels/level5.hpp"
#include "platform/class_space.hpp"

namespace activities::level5 {

void bindLevel5Module(platform::ClassSpace& space) {
    level::bindLevel5(space);
    level::Level5Board& board = space.shared<level::Level5Board>();
    bindStep5(space, board);
    bindStep5FigureClips(space, board);
    bindStep5ShopClips(space, board);
    bindStep11(space, board);
    bindStep6(space, board);
}

}  // namespace activities::level5
