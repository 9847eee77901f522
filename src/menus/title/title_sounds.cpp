/*
 * Describes the title menu's sounds in one static table, built on first use and shared by later
 * catalogues.
 */
#include "menus/title/title_sounds.hpp"

namespace audio {

const CatalogueTable& SoundController_Welcome::catalogue() {
    // Both ids are 0 without clashing, since tracks and effects are separate lists.
    static const CatalogueTable table{
        .className = "SoundController_Welcome",
        .initialEffectsLength = 0,  // grows as the sounds are made
        .hasTracks = true,
        .tracks = {{MUSIC_INGAME, "BGWelcome", 0.6, true}},
        .effects = {{SOUND_SELECTION, "SelectionSound_Featherly", 2, false}},
        .silentEffects = {},
        .silentTracks = {},
    };
    return table;
}

}  // namespace audio
