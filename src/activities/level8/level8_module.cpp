// Level 8, duck house and bedtime: the house hub, played twice, and the
// grass-bag and sewing mini-game between its two visits.

#include "activities/level8/level8_binders.hpp"
#include "activities/level8/level8_names.hpp"
#include "activities/level_modules.hpp"
#include "activities/level8/level8_controller.hpp"
#include "activities/level8/level8_sounds.hpp"

namespace activities {

const level::LevelModule& level8Module() {
    using namespace level8;
    using level::clipsOf;
    static const level::LevelModule kModule{
        .profile = level::level8Profile(),
        .board = level::boardOf<level::Level8Board>,
        .controller = level::makeLevel8,
        // The hub turns both volumes by the host, also down; the mini-game
        // leaves Paused and the level state as they are and always starts
        // its own track.
        .activities = {{.id = level::kHouseHub,
                        .className = "Step10_Marshlet",
                        .volumes = level::StartVolumes::FollowHost},
                       {.id = level::kGrassAndSewing,
                        .className = "Step12_Marshlet",
                        .track = audio::SoundController_Level8::MUSIC_INGAME8_2,
                        .music = level::StartMusic::Always,
                        .clearsPaused = false,
                        .setsGameState = false}},
        .clipBinders = {clipsOf(bindStep10), clipsOf(bindStep10FigureClips), clipsOf(bindStep12)},
        .art = {level8ArtExpectation},
        .scenario = "level8.txt",
    };
    return kModule;
}

}  // namespace activities
