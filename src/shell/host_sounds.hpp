#pragma once
// The host's own catalogue: effects only, and its one sound is the maker's
// jingle under the intro. Made in the host's constructor, kept for the run.

#include "audio/sound_catalogue.hpp"

namespace audio {

class HostSoundController : public SoundCatalogue {
public:
    static constexpr int SOUND_ZANDOR_LOGO = 0;

    static const CatalogueTable& catalogue();
    explicit HostSoundController(platform::SoundMixer& mixer) : SoundCatalogue(catalogue(), mixer) {}
};

}  // namespace audio
