// Level 3, bath and care: one activity.

#include "activities/level3/level3_binders.hpp"
#include "activities/level_modules.hpp"
#include "activities/level3/level3_controller.hpp"

namespace activities {

// The module is built on the first call, and later calls return the same object.
const level::LevelModule& level3Module() {
    using namespace level3;
    // Building this calls level3Profile(), so the profile exists before the module that uses it.
    static const level::LevelModule kModule{
        .profile = level::level3Profile(),
        .board = level::boardOf<level::Level3Board>,
        .controller = level::makeLevel3,
        .activities = {{.id = "bathroom", .className = "Step3_Marshlet", .beforeMade = level::fillBasket}},
        .clipBinders = {level::clipsOf(bindStep3)},
        .art = {level3ArtExpectation},
        .scenario = "level3.txt",
    };
    // The static outlives the call, so the reference stays valid.
    return kModule;
}

}  // namespace activities
