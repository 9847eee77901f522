#pragma once
// The title menu's catalogue, made anew by the title menu on every visit.

#include "audio/sound_catalogue.hpp"

namespace audio {

class SoundController_Welcome : public SoundCatalogue {
public:
    static constexpr int MUSIC_INGAME = 0;
    static constexpr int SOUND_SELECTION = 0;

    static const CatalogueTable& catalogue();
    explicit SoundController_Welcome(platform::SoundMixer& mixer) : SoundCatalogue(catalogue(), mixer) {}
};

}  // namespace audio
