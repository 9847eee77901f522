#pragma once
// The level map's catalogue, made anew by the map on every visit.

#include "audio/sound_catalogue.hpp"

namespace audio {

class SoundController_Selection : public SoundCatalogue {
public:
    static constexpr int MUSIC_SELECTION = 0;

    static constexpr int SOUND_CLICK = 0;
    static constexpr int SOUND_COINS_ADDED = 1;
    static constexpr int SOUND_SPARKLES = 2;
    static constexpr int SOUND_HI = 3;
    static constexpr int SOUND_COMEALONG = 4;
    // The heroine's hint for each level, levels 2 to 9.
    static constexpr int SOUND_L2D = 5;
    static constexpr int SOUND_L3D = 6;
    static constexpr int SOUND_L4D = 7;
    static constexpr int SOUND_L5D = 8;
    static constexpr int SOUND_L6D = 9;
    static constexpr int SOUND_L7D = 10;
    static constexpr int SOUND_L8D = 11;
    static constexpr int SOUND_L9D = 12;

    static const CatalogueTable& catalogue();
    explicit SoundController_Selection(platform::SoundMixer& mixer) : SoundCatalogue(catalogue(), mixer) {}
};

}  // namespace audio
