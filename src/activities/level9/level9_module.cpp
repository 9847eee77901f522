#include "activities/level9/level9_module.hpp"

#include "activities/level9/step15_marshlet.hpp"

#include "level/levels/level9.hpp"
#include "platform/class_space.hpp"

namespace activities::level9 {

void bindLevel9Module(platform::ClassSpace& space) {
    level::bindLevel9(space);
    level::Level9Board& board = space.shared<level::Level9Board>();
    bindStep13(space, board);
    bindStep14(space, board);
    // The lesson hands back to the backyard for its second pass.
    bindStep15(space, board, [](level::LevelController& c) {
        if (auto* l = dynamic_cast<level::Level9*>(&c)) l->startLevel1_again();
    });
}

}  // namespace activities::level9
