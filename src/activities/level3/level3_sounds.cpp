/*
 * Builds the bathroom's sound table and hands it to the shared catalogue, which the level's sound
 * class extends without adding data of its own. Each row joins a number from the header to a clip
 * name, says whether the clip loops or plays once, and ends with a figure for that clip. The
 * heroine's shared rows are joined in front of the level's own, and numbers with no clip are
 * listed apart as silent. The table is made on first use and then kept, so the constructor and
 * later callers read the same one.
 */
#include "activities/level3/level3_sounds.hpp"

#include "audio/catalogue_rows.hpp"

namespace audio {

using rows::looping;
using rows::oneShot;

// table() is static, so it can be called here, before the base or any other part of the object has
// been built. The mixer is passed straight on, and this class keeps no reference to it.
SoundController_Level3::SoundController_Level3(platform::SoundMixer& mixer)
    : SoundCatalogue(table(), mixer) {}

// Needs no controller object and no mixer, so the rows can be read without any sound being set up.
const CatalogueTable& SoundController_Level3::table() {
    // To add a sound, give it a number in the header and then either a row here or a place in
    // silentEffects; no number stands in both lists. Two numbers may share a clip:
    // SOUND_MUMMAFUNNY (18) and SOUND_DUCKFUNNY1 (25) both name DuckFunny1. Crying, duck flapping,
    // the hand shower, splashing and tap water loop, so they have no end of their own. SOUND_CLAP,
    // SOUND_LAUGH and SOUND_SOB, among others, have no row in this list, so rows for them can come
    // just from heroineRows, which is given this class to work with.
    static const CatalogueTable kTable{
        .className = "SoundController_Level3",
        .initialEffectsLength = 200,
        .tracks =
            {
                looping(MUSIC_INGAME1, "IngameSound1_Level3", 0.1),
            },
        .effects =
            rows::withRows(rows::heroineRows<SoundController_Level3>(),
            {
                oneShot(SOUND_APPEAR_PANEL,          "AppearPanel_Level3",               1),
                oneShot(SOUND_BIGDUCK_SQUEAK,        "BigDuckSqueak_Level3",             1),
                oneShot(SOUND_BRUSH,                 "CleanByBrush_Level3",              1),
                oneShot(SOUND_BUBBLE_APPEAR,         "BubblesAppear_Level3",             1),
                oneShot(SOUND_BUBBLE_BLAST,          "BubblesBurst_Level3",              1),
                oneShot(SOUND_CLICK,                 "ClickSound",                       2),
                looping(SOUND_CRY,                   "CrySound",                         2),
                oneShot(SOUND_DIAMONDS,              "DiamondsAdded_Level3",             1),
                oneShot(SOUND_DISAPPEAR_PANEL,       "DisappearPanel_Level3",            1),
                oneShot(SOUND_DOOR_CLOSE,            "DoorClose_Level3",                 1),
                oneShot(SOUND_DOOR_OPEN,             "DoorOpen_Done_Level3",             1),
                oneShot(SOUND_DROP,                  "DropSound_Level3",                 1),
                oneShot(SOUND_DUCKEAT,               "DuckEat",                          2),
                looping(SOUND_DUCKFLAP,              "DuckFlap_Level3",                  1),
                oneShot(SOUND_DUCKFUNNY1,            "DuckFunny1",                       1),
                oneShot(SOUND_DUCKFUNNY2,            "DuckFunny2",                       1),
                oneShot(SOUND_DUCKLAUGH,             "DucksLaugh",                       1),
                oneShot(SOUND_DUCKSCREAM,            "DuckScream",                       1.5),
                oneShot(SOUND_DUCK_FUNNY,            "DuckFunnySqueak",                  1),
                oneShot(SOUND_DUCK_SQUEAK_TUB,       "DuckSqueakPlaceInTub_Level3",      1),
                oneShot(SOUND_EAT_CANDY,             "LollipopSound_Level3",             1),
                oneShot(SOUND_EAT_FOOD,              "EatSound_Level3",                  1),
                oneShot(SOUND_FINGER_CLAP,           "FingerClap_Level3",                1),
                oneShot(SOUND_FOUNTAIN,              "Fountain_Level3",                  1),
                oneShot(SOUND_GOTDIAMONDS,           "Greatgoing_Youhaveearnedadiamond", 1),
                oneShot(SOUND_HAHA,                  "HahaSound",                        1),
                looping(SOUND_HANDSHOWER,            "handShower_Level3",                3),
                oneShot(SOUND_HURRAY,                "HurraySound",                      1),
                oneShot(SOUND_INJURED_DUCK_IN_WATER, "InjuredDuck_Level3",               1),
                oneShot(SOUND_LEVELUP,               "LevelUpSound_Level3",              0.5),
                oneShot(SOUND_MUMMAFUNNY,            "DuckFunny1",                       1),
                oneShot(SOUND_OBJECTRIGHT,           "ObjectPlacedOne",                  1),
                oneShot(SOUND_POPUP,                 "PopUp_Level3",                     1),
                oneShot(SOUND_SHOCKED,               "ShockSound_Level3",                1),
                oneShot(SOUND_SOAP_DROP_IN_WATER,    "SoapDropSound_Level3",             1),
                oneShot(SOUND_SPARKLES,              "Sparkles_Level3",                  1),
                oneShot(SOUND_SPEND_DUCK_TOYS,       "SpendDuckToys_Level3",             1),
                looping(SOUND_SPLASH,                "SplashSound",                      0.3),
                looping(SOUND_TAP_WATER,             "tapWater_Level3",                  1),
                oneShot(SOUND_TASK_UP,               "TaskUpAppear_Level1",              1),
                oneShot(SOUND_WATER_SPLASH_MUMMA,    "WaterSplashOnMumma_Level3",        1),
            }),
        .silentEffects =
            {
                SOUND_APPEAR, SOUND_FOCUS, SOUND_LOLLYPOP, SOUND_NO, SOUND_POPUP_CLOSE,
                SOUND_RIGHT_CLICK, SOUND_SHAKE, SOUND_SWIRL, SOUND_TROLLY_APPEAR,
                SOUND_TROLLY_SETTLED, SOUND_WRONG,
            },
        .silentTracks = {},
    };
    // The table is static, so the reference stays valid after the call and nothing is copied.
    return kTable;
}

}  // namespace audio
