// Level 2, the duck bath: one activity.

#include "activities/level2/level2_binders.hpp"
#include "activities/level2/level2_names.hpp"
#include "activities/level_modules.hpp"
#include "activities/level2/level2_controller.hpp"

namespace activities {

const level::LevelModule& level2Module() {
    using namespace level2;
    // Built once, on the first call, and kept for the rest of the run, so callers may hold the
    // reference. The className must stay the same as in the first row of the level's art list,
    // "Step2_Marshlet".
    static const level::LevelModule kModule{
        .profile = level::level2Profile(),
        .board = level::boardOf<level::Level2Board>,
        .controller = level::makeLevel2,
        .activities = {{.id = level::kDuckBath, .className = "Step2_Marshlet"}},
        .clipBinders = {level::clipsOf(bindStep2)},
        .art = {level2ArtExpectation},
        .scenario = "level2.txt",
    };
    return kModule;
}

}  // namespace activities
