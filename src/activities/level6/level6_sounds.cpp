/*
 * Ties the level's sound ids to the names of their clips and hands the result to the shared
 * catalogue. The constructor fetches the table and passes it to the base class with the mixer; the
 * table itself is built once and shared by every instance. Effects come from two sources joined
 * into one list: the mood sounds, given as bare names, and the rows that state their own id. Cue
 * keys and frame scripts use only the ids, so a clip can be renamed here without touching them.
 */
#include "activities/level6/level6_sounds.hpp"

#include "audio/catalogue_rows.hpp"

namespace audio {

using rows::looping;
using rows::oneShot;

// table() can be called here, before the base class exists, because it is static and needs no
// object.
SoundController_Level6::SoundController_Level6(platform::SoundMixer& mixer)
    : SoundCatalogue(table(), mixer) {}

const CatalogueTable& SoundController_Level6::table() {
    // The five mood names carry no id beside them; they stand in the order of ids 0 to 4 (watch,
    // tensed, sob, clap, laugh), so keep that order when changing one. "LaughSound_Level6" appears
    // twice, as the mood laugh and as the looping end laugh, so replacing that clip changes both.
    static const CatalogueTable kTable{
        .className = "SoundController_Level6",
        .initialEffectsLength = 200,
        .tracks =
            {
                looping(MUSIC_INGAME6, "IngameSound_Level6", 0.6),
            },
        .effects =
            rows::withRows(rows::moodRows<SoundController_Level6>(
                               {"WatchSound_Level6", "TensedSound_Level6", "sobbingSound_Level6",
                                "ClapSound_Level6", "LaughSound_Level6"}),
            {
                oneShot(SOUND_SHAKE,                "ShakeSound_Level6",              2),
                oneShot(SOUND_TROLLY_APPEAR,        "trollyappear_Level6",            2),
                oneShot(SOUND_TROLLY_SETTLED,       "trollySettle_Level6",            1),
                oneShot(SOUND_CLICK,                "ClickSound_Level6",              1),
                oneShot(SOUND_SWIRL,                "Swirl_Level6",                   0.6),
                oneShot(SOUND_POPUP_CLOSE,          "popupClose_Level6",              1),
                oneShot(SOUND_POMSY_APPEAR,         "PomsyAppearSound_Level6",        1),
                oneShot(SOUND_POMSY_HURRAY,         "HurraySound_Level6",             1),
                oneShot(SOUND_POMSY_TALK,           "PomsyTalk_Level6",               1),
                oneShot(SOUND_POMSY_THANKU,         "PomsyThanq_Level6",              1),
                oneShot(SOUND_LEVEL_UP,             "LevelUpSound_Level6",            1),
                oneShot(SOUND_SPARKLES,             "Sparkle_Level6",                 1),
                oneShot(SOUND_TWEEN_BACK,           "TweenBackSound_Level6",          1),
                oneShot(SOUND_POMSY_NO,             "No_Level6",                      1),
                oneShot(SOUND_SELECTION,            "SelectionSound_Level6",          1),
                oneShot(SOUND_TASKUP,               "TaskUpAppear_Level6",            1),
                oneShot(SOUND_OPT_PANEL_OBJ_APPEAR, "StarAppear_Level6",              1),
                oneShot(SOUND_DIAMONDS_ADDED,       "DiamondsAdded_Level6",           1),
                oneShot(SOUND_DUCK_LEVEL_UP,        "DuckLevelUp_Level6",             1),
                looping(SOUND_ENDLAUGH,             "LaughSound_Level6",              1),
                oneShot(SOUND_GOTDIAMONDS,          "Congrats_Youhaveearnedadiamond", 1),
            }),
        .silentEffects = {},  // every id has a sound
        .silentTracks = {},
    };
    return kTable;
}

}  // namespace audio
