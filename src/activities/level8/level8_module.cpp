// Level 8, duck house and bedtime: the house hub, played twice, and the
// grass-bag and sewing mini-game between its two visits.

#include "activities/level8/level8_binders.hpp"
#include "activities/level_modules.hpp"
#include "activities/level8/level8_controller.hpp"

namespace activities {

const level::LevelModule& level8Module() {
    using namespace level8;
    using level::clipsOf;
    static const level::LevelModule kModule{
        .profile = level::level8Profile(),
        .board = level::boardOf<level::Level8Board>,
        .bindFrame = level::bindLevel8,
        .activities = {"Step10_Marshlet", "Step12_Marshlet"},
        .clipBinders = {clipsOf(bindStep10), clipsOf(bindStep10FigureClips), clipsOf(bindStep12)},
        .art = {level8ArtExpectation},
        .scenario = "level8.txt",
    };
    return kModule;
}

}  // namespace activities
