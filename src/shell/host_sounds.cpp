/*
 * Keeps the host's sound table in a function-local static, so the reference handed to the
 * SoundCatalogue base stays valid.
 */
#include "shell/host_sounds.hpp"

namespace audio {

const CatalogueTable& HostSoundController::catalogue() {
    static const CatalogueTable table{
        .className = "SoundController",
        .initialEffectsLength = 3,
        .hasTracks = false,
        .tracks = {},
        .effects = {{SOUND_ZANDOR_LOGO, "ZandorLogoSound", 1, false}},
        .silentEffects = {},
        .silentTracks = {},
    };
    return table;
}

}  // namespace audio
