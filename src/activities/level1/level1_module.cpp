// Level 1, the garden: one activity.

#include "activities/level1/level1_binders.hpp"
#include "activities/level1/level1_names.hpp"
#include "activities/level_modules.hpp"
#include "activities/level1/level1_controller.hpp"

namespace activities {

// The row is built on the first call, which also builds the profile it refers to, so neither
// depends on static initialisation order across files. Later calls return the same object.
const level::LevelModule& level1Module() {
    using namespace level1;
    static const level::LevelModule kModule{
        .profile = level::level1Profile(),
        .board = level::boardOf<level::Level1Board>,
        .controller = level::makeLevel1,
        .activities = {{.id = level::kGarden, .className = "Step1_Marshlet"}},
        .clipBinders = {bindStep1},
        .art = {level1ArtExpectation},
        .scenario = "level1.txt",
    };
    return kModule;
}

}  // namespace activities
