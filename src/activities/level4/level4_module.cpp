// Level 4, the first-aid room: one activity.

#include "activities/level4/level4_binders.hpp"
#include "activities/level4/level4_names.hpp"
#include "activities/level_modules.hpp"
#include "activities/level4/level4_controller.hpp"

namespace activities {

// The module is built on the first call and lasts until the program ends, so callers may keep the
// reference.
const level::LevelModule& level4Module() {
    using namespace level4;
    // level4Profile() runs here, so the profile is ready before the module is; bindStep4 and
    // level4ArtExpectation are handed over uncalled.
    static const level::LevelModule kModule{
        .profile = level::level4Profile(),
        .board = level::boardOf<level::Level4Board>,
        .controller = level::makeLevel4,
        .activities = {{.id = level::kRoom, .className = "Step4_Marshlet"}},
        .clipBinders = {bindStep4},
        .art = {level4ArtExpectation},
        .scenario = "level4.txt",
    };
    return kModule;
}

}  // namespace activities
