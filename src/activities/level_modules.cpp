/*
 * Appends one top bar entry per activity, keyed by its class name, to the level's own art list.
 */
#include "activities/level_modules.hpp"

#include "activities/engine/top_bar_art.hpp"

namespace activities {

platform::ArtExpectation moduleArt(const level::LevelModule& module) {
    platform::ArtExpectation all = module.artExpectation();
    for (const auto& activity : module.activities) all.classes.push_back(topBarArt(activity.className));
    return all;
}

}  // namespace activities
