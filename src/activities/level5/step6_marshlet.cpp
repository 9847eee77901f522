#include "activities/level5/step6_marshlet.hpp"

#include "level/levels/level5.hpp"
#include "platform/art/art_model.hpp"
#include "platform/class_space.hpp"

namespace activities::level5 {

Step6_Marshlet::Step6_Marshlet(level::Level5Board& board) : ActivityStep(StepParams{}), b5_(board) {}

void Step6_Marshlet::decideFirstAction() {
    b5_.returnFronStep2 = true;
    b5_.currentLevel = 5;
    b5_.levelChanged = true;
    levelPop = true;
    if (auto* level = dynamic_cast<level::Level5*>(controller())) level->startLevel();
}

void bindStep6(platform::ClassSpace& space, level::Level5Board& board) {
    if (!space.isKnown("Step6_Marshlet")) {
        platform::ArtFile bare;
        bare.module = "Level5";
        platform::ArtClass scene;
        scene.name = "Step6_Marshlet";
        platform::ArtChild counter;
        counter.name = "diamondMc";
        counter.className = "coin_counter_step5";
        scene.children.push_back(counter);
        bare.classes.push_back(scene);
        space.define(bare);
    }
    space.bind("Step6_Marshlet", {[&board] { return std::unique_ptr<platform::Clip>(new Step6_Marshlet(board)); }, {}});
}

}  // namespace activities::level5
