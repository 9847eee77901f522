/*
 * Ties the level's integer sound ids to asset names and to a looping or one-shot mode, all in a
 * single constant table. The effects come from two places: rows for the heroine, made from this
 * class's own ids, and the level's own rows, which withRows joins to them. Ids that the level
 * names without having a sound go into the silent lists instead. The constructor passes the
 * finished table and the mixer to the base class and adds no behaviour of its own.
 */
#include "activities/level2/level2_sounds.hpp"

#include "audio/catalogue_rows.hpp"

namespace audio {

using rows::looping;
using rows::oneShot;

// The base is initialized before this object exists as its own type, which is why table() has to
// be static. The table also outlives every catalogue, so it stays valid whether the base copies it
// or refers to it.
SoundController_Level2::SoundController_Level2(platform::SoundMixer& mixer)
    : SoundCatalogue(table(), mixer) {}

// Builds the table on the first call and returns the same one afterwards. Tracks and effects are
// numbered apart: MUSIC_INGAME1 and SOUND_WATCH are both 0, so a row put in the wrong list would
// answer to another sound's id.
const CatalogueTable& SoundController_Level2::table() {
    // The level's own rows cover ids 2, 6 to 8 and 11 to 40. Ids 0, 1, 3 to 5, 9, 10 and 41 are
    // neither here nor among the silent ones, so look to heroineRows for those.
    static const CatalogueTable kTable{
        .className = "SoundController_Level2",
        .initialEffectsLength = 200,
        .tracks =
            {
                looping(MUSIC_INGAME1, "IngameSound2", 0.6),
            },
        .effects =
            rows::withRows(rows::heroineRows<SoundController_Level2>(),
            {
                looping(SOUND_CRY,             "CrySound",                       2),
                oneShot(SOUND_CLICK,           "ClickSound",                     2),
                oneShot(SOUND_DROP,            "DropSound",                      1),
                oneShot(SOUND_MOUSEOVER,       "MouseOver",                      2),
                oneShot(SOUND_DUSTBIN,         "DustbinrSound",                  1),
                oneShot(SOUND_BIGDUCK_SQUEAK,  "BigDuckSqueak_Level2",           1),
                oneShot(SOUND_SHOCKED,         "ShockSound_Level2",              1),
                oneShot(SOUND_DUCK_CRY,        "DuckCry_Level2",                 2),
                oneShot(SOUND_MUSIC_1,         "Music_1_Level2",                 0.8),
                oneShot(SOUND_MUSIC_2,         "Music_2_Level2",                 0.8),
                oneShot(SOUND_MUSIC_3,         "Music_3_Level2",                 0.4),
                oneShot(SOUND_MUSIC_4,         "Music_4_Level2",                 0.8),
                oneShot(SOUND_MUSIC_5,         "Music_5_Level2",                 0.7),
                oneShot(SOUND_MUSIC_6,         "Music_6_Level2",                 0.6),
                oneShot(SOUND_DUCK_LAUGH,      "DuckLaugh_Level2",               0.3),
                oneShot(SOUND_DUCK_SQUEAK,     "DuckSqueak05_Level2",            1),
                oneShot(SOUND_DUCK_JUMP1,      "DuckJump1_Level2",               1),
                oneShot(SOUND_DUCK_JUMP2,      "DuckJump2_Level2",               1),
                oneShot(SOUND_DIAMONDS,        "DiamondsAdded_Level2",           1),
                oneShot(SOUND_TASKUP,          "TaskUpAppear_Level2",            1),
                oneShot(SOUND_DUCK_MIRROR,     "DuckFunnyMirror_Level2",         1),
                oneShot(SOUND_DUCKLING_CRY,    "DuckCryDuckling_Level2",         2.5),
                oneShot(SOUND_POMSY_NO,        "NoSound_Level2",                 1),
                oneShot(SOUND_APPEAR_PANEL,    "AppearPanel_Level2",             1),
                oneShot(SOUND_HAND_SHOWER_1,   "HandShowerNew_Level2",           1),
                oneShot(SOUND_DANCE_BG,        "DanceBG_Level2",                 1),
                oneShot(SOUND_DUCK_SPIT_WATER, "DuckSpitWater_Level2",           1),
                oneShot(SOUND_DUSTBIN_OPEN,    "DustbinOpen_Level2",             1),
                oneShot(SOUND_SMALLDUCKFUNNY,  "DuckFunnySqueak",                1),
                oneShot(SOUND_SOAPIN,          "SoapIn",                         1),
                oneShot(SOUND_SOAPOUT,         "SoapOut",                        1),
                oneShot(SOUND_MUMMADUCKQUACK,  "MummaDuckSqueak",                1),
                oneShot(SOUND_FALLINDUSTBIN,   "FallInDustbin",                  1),
                oneShot(SOUND_GOTDIAMONDS,     "Congrats_Youhaveearnedadiamond", 1),
            }),
        .silentEffects = {SOUND_DISAPPEAR_PANEL, SOUND_OUTINDUSTBIN},
        .silentTracks = {},
    };
    return kTable;
}

}  // namespace audio
