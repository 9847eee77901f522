// Level 6, the shelves and the tools: one activity.

#include "activities/level6/level6_binders.hpp"
#include "activities/level6/level6_names.hpp"
#include "activities/level_modules.hpp"
#include "activities/level6/level6_controller.hpp"

namespace activities {

// Builds the module on the first call and returns the same object each time after, so callers may
// hold on to the reference.
const level::LevelModule& level6Module() {
    using namespace level6;
    // Evaluating these fields calls level6Profile(), so the profile's own static is complete
    // before this one and is destroyed after it.
    static const level::LevelModule kModule{
        .profile = level::level6Profile(),
        .board = level::boardOf<level::Level6Board>,
        .controller = level::makeLevel6,
        .activities = {{.id = level::kShed, .className = "Step7_Marshlet"}},
        .clipBinders = {level::clipsOf(bindStep7)},
        .art = {level6ArtExpectation},
        .scenario = "level6.txt",
    };
    return kModule;
}

}  // namespace activities
