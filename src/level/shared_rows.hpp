#pragma once
// Rows of a level's profile that several levels fill alike.

#include <memory>

#include "audio/sound_catalogue.hpp"
#include "level/level_board.hpp"

namespace platform {
class SoundMixer;
}

namespace level {

// The level's catalogue of type S, for LevelProfile::makeCatalogue.
template <class S>
std::unique_ptr<audio::SoundCatalogue> catalogueOf(platform::SoundMixer& mixer) {
    return std::make_unique<S>(mixer);
}

// Every start plays the music: a running track goes on, a stopped one starts
// again (LevelProfile::takeMusicRestart).
inline bool everyStartPlaysMusic(LevelBoard& /*board*/) { return true; }

}  // namespace level
