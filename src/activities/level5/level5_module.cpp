// Level 5, the pet shop: the shop hub, the pet-section rack and the billing
// counter.

#include "activities/level5/level5_binders.hpp"
#include "activities/level5/level5_names.hpp"
#include "activities/level5/step6_marshlet.hpp"
#include "activities/level_modules.hpp"
#include "activities/level5/level5_controller.hpp"

namespace activities {

const level::LevelModule& level5Module() {
    using namespace level5;
    using level::clipsOf;
    static const level::LevelModule kModule{
        .profile = level::level5Profile(),
        .board = level::boardOf<level::Level5Board>,
        .controller = level::makeLevel5,
        // Each start plays the level music again once an activity has
        // handed over or Replay was pressed.
        .activities = {{.id = level::kShopHub, .className = kHubClass},
                       {.id = level::kPetRack, .className = kRackClass},
                       {.id = level::kBillingCounter, .className = kCounterClass}},
        .clipBinders = {clipsOf(bindStep5), clipsOf(bindStep5FigureClips), clipsOf(bindStep5ShopClips),
                        clipsOf(bindStep11), clipsOf(bindStep6)},
        .art = {level5ArtExpectation, step6ArtExpectation},
        .scenario = "level5.txt",
    };
    return kModule;
}

}  // namespace activities
