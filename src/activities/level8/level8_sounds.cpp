/*
 * Ties level 8's sound ids to the names of its sounds, in one table that all controllers of the
 * class share. The constructor fetches the table through table() and passes it on with the mixer
 * to SoundCatalogue, so the class supplies data and no playing logic of its own. The two music
 * tracks loop and the effects written out here are one-shots; the mood sounds are built by a
 * shared helper and joined to them.
 */
#include "activities/level8/level8_sounds.hpp"

#include "audio/catalogue_rows.hpp"

namespace audio {

using rows::looping;
using rows::oneShot;

// table() is called before the base class exists, which works because it is static and touches no
// member. Keep it so: a table that depended on the object's state could not be handed to the base
// here.
SoundController_Level8::SoundController_Level8(platform::SoundMixer& mixer)
    : SoundCatalogue(table(), mixer) {}

const CatalogueTable& SoundController_Level8::table() {
    // Each row carries its own id, so its place in the list means nothing: SOUND_DUCK_EAT, id 11,
    // stands after SOUND_DUCK_DRINK, id 20. The clap, laugh, sob, tensed, watch and SOUND_WELLAUGH
    // ids have no row in the list below; they are left to moodRows, which gets this class and five
    // sound names. Two ids may share one sound, as SOUND_HURRAY (23) and
    // SOUND_STEP3_POMSY_HURRAYHOUSE (39) do with HurraySound_Level8.
    static const CatalogueTable kTable{
        .className = "SoundController_Level8",
        .initialEffectsLength = 200,
        .tracks =
            {
                looping(MUSIC_INGAME8,   "IngameSound_Level8",  0.4),
                looping(MUSIC_INGAME8_2, "IngameSound6_Level8", 0.4),
            },
        .effects =
            rows::withRows(rows::moodRows<SoundController_Level8>(
                               {"WatchSound_Level8", "TensedSound_Level8", "sobbingSound_Level8",
                                "ClapSound_Level8", "LaughSound_Level8"}),
            {
                oneShot(SOUND_ALL_DUCK_SQUEAK,         "AllDucksSqueak_Level8",            1),
                oneShot(SOUND_APPEAR,                  "AppearSound_Level8",               1),
                oneShot(SOUND_ARROW_SHOW,              "arrowShow_Level8",                 1),
                oneShot(SOUND_BIGDUCK_SQUEAK,          "BigDuckSqueak_Level8",             1),
                oneShot(SOUND_BRISALAHI,               "BrisaHi_Level8",                   1),
                oneShot(SOUND_BRISALAUGH,              "BrisaLaugh_Level8",                1),
                oneShot(SOUND_BRISASOBB,               "BrisaSobbing_Level8",              1),
                oneShot(SOUND_BRISATENSE,              "BrisaTense_Level8",                1),
                oneShot(SOUND_BRISA_BYE,               "BrisaBye_Level8",                  1),
                oneShot(SOUND_BRISA_HEY_DUCKY,         "BrisaHeyDucky_Level8",             1),
                oneShot(SOUND_BRISA_KISS,              "brisaKiss_Level8",                 1),
                oneShot(SOUND_BUTTON_ON,               "ButtonOn_Level8",                  1),
                oneShot(SOUND_CLICK,                   "ClickSound_Level8",                1),
                oneShot(SOUND_DIAMONDS_ADDED,          "DiamondsAdded_Level8",             1),
                oneShot(SOUND_DROP,                    "DropSound_Level8",                 1),
                oneShot(SOUND_DUCK_DRINK,              "DuckDrink_Level8",                 1),
                oneShot(SOUND_DUCK_EAT,                "DuckEat_Level8",                   1),
                oneShot(SOUND_GLOW,                    "GlowSound_Level8",                 1),
                oneShot(SOUND_GOTDIAMONDS,             "Greatgoing_Youhaveearnedadiamond", 1),
                oneShot(SOUND_HURRAY,                  "HurraySound_Level8",               1),
                oneShot(SOUND_LEVEL_UP,                "LevelUpSound_Level8",              1),
                oneShot(SOUND_LIQUIDPOUR,              "LiquidPour_Level8",                1),
                oneShot(SOUND_MOBILERING,              "MobileRing_Level8",                1),
                oneShot(SOUND_OK_BYE,                  "OK_Bye_Level8",                    1),
                oneShot(SOUND_OPT_PANEL_OBJ_APPEAR,    "StarAppear_Level8",                1),
                oneShot(SOUND_PAPER_ROLL,              "PaperRoll_Level8",                 1),
                oneShot(SOUND_POMSY_KISS,              "KissSound_Level8",                 1),
                oneShot(SOUND_POMSY_TALK,              "PomsyTalk_Level8",                 1),
                oneShot(SOUND_POMSY_YES_ENERGY,        "YesEnergy_Level8",                 1),
                oneShot(SOUND_POUR1_BOX,               "SndPour1_Level8",                  1),
                oneShot(SOUND_POUR2_BOX,               "SndPour2_Level8",                  1),
                oneShot(SOUND_SELECTION,               "SelectionSound_Level8",            1),
                oneShot(SOUND_SEWING_MACHINE,          "Sewing_Level8",                    1),
                oneShot(SOUND_SHORT_LAUGH,             "PomsyShortLaugh_Level8",           1),
                oneShot(SOUND_SMALLDUCK_SQUEAK,        "SmallDuckSqueak_Level8",           1),
                oneShot(SOUND_STEP3_POMSY_HURRAYHOUSE, "HurraySound_Level8",               1),
                oneShot(SOUND_STEP3_POMSY_YES,         "Yes_Level8",                       1),
                oneShot(SOUND_SWITCHON,                "SwitchOn_Level8",                  1),
                oneShot(SOUND_TASK_UP_APPEAR,          "TaskUpAppear_Level8",              1),
                oneShot(SOUND_THANKU,                  "ThankYou_Level8",                  1),
            }),
        .silentEffects = {},  // every id has a sound
        .silentTracks = {},
    };
    // The table has static storage, so the reference stays valid however many controllers come and
    // go.
    return kTable;
}

}  // namespace audio
