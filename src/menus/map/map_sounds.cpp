/*
 * Supplies the table that ties the map's sound ids to sound names and playing settings; the
 * controller's constructor passes it to its SoundCatalogue base.
 */
#include "menus/map/map_sounds.hpp"

namespace audio {

// Built on the first call and kept until the program ends, so the reference stays valid for
// controllers made on later visits.
const CatalogueTable& SoundController_Selection::catalogue() {
    using S = SoundController_Selection;
    // MUSIC_SELECTION and SOUND_CLICK are both 0, which works because tracks and effects are
    // separate lists. A hint's id is its level plus 3: level 2 has 5, level 9 has 12.
    static const CatalogueTable table{
        .className = "SoundController_Selection",
        .initialEffectsLength = 100,
        .hasTracks = true,
        .tracks = {{S::MUSIC_SELECTION, "Selection_Featherly", 0.4, true}},
        .effects =
            {
                {S::SOUND_CLICK, "ClickSound_Selection", 2, false},
                {S::SOUND_COINS_ADDED, "DiamondsAdded_Selection", 2, false},
                {S::SOUND_SPARKLES, "Sparkles_Selection", 2, false},
                {S::SOUND_HI, "Hifriends_Letsplaywithmyducks", 2, false},
                {S::SOUND_COMEALONG, "Comealongtomeetmyducks", 2, false},
                {S::SOUND_L2D, "Level2Diag_Selection", 2, false},
                {S::SOUND_L3D, "Level3Diag_Selection", 2, false},
                {S::SOUND_L4D, "Level4Diag_Selection", 2, false},
                {S::SOUND_L5D, "Level5Diag_Selection", 2, false},
                {S::SOUND_L6D, "Level6Diag_Selection", 2, false},
                {S::SOUND_L7D, "Level7Diag_Selection", 2, false},
                {S::SOUND_L8D, "Level8Diag_Selection", 2, false},
                {S::SOUND_L9D, "Level9Diag_Selection", 2, false},
            },
        .silentEffects = {},
        .silentTracks = {},
    };
    return table;
}

}  // namespace audio
