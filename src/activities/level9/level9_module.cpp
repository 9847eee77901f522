// Level 9, the backyard and the swimming lesson: the morning at home, the
// backyard's first pass, the lesson, the backyard's second pass.

#include "activities/level9/level9_binders.hpp"
#include "activities/level9/level9_names.hpp"
#include "activities/level9/step15_marshlet.hpp"
#include "activities/level_modules.hpp"
#include "activities/level9/level9_controller.hpp"

namespace activities {

namespace {

void bindLesson(platform::ClassSpace& space, level::Level9Board& board) {
    // The lesson hands back to the backyard for its second pass.
    level9::bindStep15(space, board, [](level9::Step15_Marshlet& lesson) { lesson.handOverTo(level::kBackyard); });
}

}  // namespace

const level::LevelModule& level9Module() {
    using namespace level9;
    using level::clipsOf;
    static const level::LevelModule kModule{
        .profile = level::level9Profile(),
        .board = level::boardOf<level::Level9Board>,
        .controller = level::makeLevel9,
        // After the morning each start leaves Paused as it is, always plays
        // the level music from its beginning and starts the activity after it.
        .activities = {{.id = level::kMorning, .className = "Step13_Marshlet"},
                       {.id = level::kBackyard,
                        .className = "Step14_Marshlet",
                        .music = level::StartMusic::Always,
                        .clearsPaused = false,
                        .initAfterMusic = true},
                       {.id = level::kSwimmingLesson,
                        .className = "Step15_Marshlet",
                        .music = level::StartMusic::Always,
                        .clearsPaused = false,
                        .initAfterMusic = true}},
        .clipBinders = {clipsOf(bindStep13), clipsOf(bindStep14), clipsOf(bindLesson)},
        .art = {level9ArtExpectation},
        .scenario = "level9.txt",
    };
    return kModule;
}

}  // namespace activities
