#pragma once
// Rows of a level's profile that several levels fill alike.

#include <memory>

#include "audio/sound_catalogue.hpp"
#include "level/level_board.hpp"
#include "level/level_profile.hpp"

namespace platform {
class SoundMixer;
}

namespace level {

// The level's catalogue of type S, for LevelProfile::makeCatalogue.
template <class S>
std::unique_ptr<audio::SoundCatalogue> catalogueOf(platform::SoundMixer& mixer) {
    return std::make_unique<S>(mixer);
}

// The frame's sounds as most levels name them in catalogue S: the selection
// sound for the buttons, the laugh after the coin throw; a level sets the rest.
template <class S>
LevelSoundIds levelSounds(int music, int cheer, int coin) {
    LevelSoundIds ids;
    ids.music = music;
    ids.selection = S::SOUND_SELECTION;
    ids.pauseButton = S::SOUND_SELECTION;
    ids.cheer = cheer;
    ids.coin = coin;
    ids.wellaugh = S::SOUND_WELLAUGH;
    ids.gotDiamonds = S::SOUND_GOTDIAMONDS;
    return ids;
}

// Every start plays the music: a running track goes on, a stopped one starts
// again (LevelProfile::takeMusicRestart).
inline bool everyStartPlaysMusic(LevelBoard& /*board*/) { return true; }

}  // namespace level
