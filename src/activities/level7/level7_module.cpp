// Level 7, the pond: the pond hub and the tool mini-games between its visits.

#include "activities/level7/level7_binders.hpp"
#include "activities/level7/level7_names.hpp"
#include "activities/level7/step8_marshlet.hpp"
#include "activities/level7/step9_marshlet.hpp"
#include "activities/level_modules.hpp"
#include "activities/level7/level7_controller.hpp"
#include "platform/class_space.hpp"
#include "platform/frame_script.hpp"

namespace activities {

namespace {

using platform::ClassSpace;
using platform::Clip;

void bindSteps(ClassSpace& space, level::Level7Board& board) {
    using namespace level7;
    space.bind("Step8_Marshlet", {[&board] { return std::unique_ptr<Clip>(new Step8_Marshlet(board)); }, {}});
    // Each of the game's three frames holds: the game stays on the frame init chose.
    space.bind("Step9_Marshlet", {[&board] { return std::unique_ptr<Clip>(new Step9_Marshlet(board)); },
                                  {{1, {platform::stop()}}, {2, {platform::stop()}}, {3, {platform::stop()}}}});
}

void bindResting(ClassSpace& space, level::Level7Board& /*board*/) { level7::bindLevel7Resting(space); }

// The skins of a new activity read the colours when they are first shown.
const level::StartReset kPondColours{.at = level::ResetAt::BeforeAttach, .run = level::copyPondColours};

}  // namespace

const level::LevelModule& level7Module() {
    using namespace level7;
    using level::clipsOf;
    static const level::LevelModule kModule{
        .profile = level::level7Profile(),
        .board = level::boardOf<level::Level7Board>,
        .controller = level::makeLevel7,
        // The old activity's teardown stopped the track: every start plays
        // it again. A mini-game leaves Paused and the level state as they
        // are and starts after its music.
        .activities = {{.id = level::kPondHub,
                        .className = "Step8_Marshlet",
                        .music = level::StartMusic::Always,
                        .resets = {kPondColours}},
                       {.id = level::kToolGames,
                        .className = "Step9_Marshlet",
                        .music = level::StartMusic::Always,
                        .clearsPaused = false,
                        .setsGameState = false,
                        .initAfterMusic = true,
                        .resets = {kPondColours}}},
        .clipBinders = {clipsOf(bindSteps), clipsOf(bindLevel7Clips), clipsOf(bindLevel7LaterClips),
                        clipsOf(bindResting)},
        .art = {level7ArtExpectation},
        .scenario = "level7.txt",
    };
    return kModule;
}

}  // namespace activities
