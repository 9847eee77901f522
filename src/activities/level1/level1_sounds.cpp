/*
 * Defines level 1's sound catalogue as one constant table that links sound ids to sound names and
 * says whether each plays once or loops. The constructor hands that table and the mixer to
 * SoundCatalogue and does nothing else. The garden's cue table and its direct playSound and
 * stopSound calls use the same ids, so an id they name needs a row here or an entry among the
 * silent effects to be accounted for.
 */
#include "activities/level1/level1_sounds.hpp"

#include "audio/catalogue_rows.hpp"

namespace audio {

using rows::looping;
using rows::oneShot;

// table() runs before the base class is constructed. That is allowed because it is static and
// touches no part of the unfinished object.
SoundController_Level1::SoundController_Level1(platform::SoundMixer& mixer)
    : SoundCatalogue(table(), mixer) {}

// Returns a reference to a function-local static, built on the first call and alive until the
// program ends, so a catalogue can keep referring to it.
const CatalogueTable& SoundController_Level1::table() {
    // Several ids share a sound and differ in how it plays: BunnySobbing_Marshlet loops as
    // SOUND_BUNNYSOB but plays once as SOUND_BUNNY_TENSE, and IngameSound1 serves both music ids,
    // with 0.2 and 0.1. A looping row goes on until something stops it, as the drops on the rocker
    // and trampoline do for SOUND_SEASAW. Ids and sound names need not agree: HurraySound belongs
    // to SOUND_NO, while SOUND_HURRAY is one of the silent effects.
    static const CatalogueTable kTable{
        .className = "SoundController_Level1",
        .initialEffectsLength = 200,
        .tracks =
            {
                looping(MUSIC_INGAME1,   "IngameSound1", 0.2),
                looping(MUSIC_INGAME1_A, "IngameSound1", 0.1),
            },
        .effects =
            rows::withRows(rows::heroineRows<SoundController_Level1>(),
            {
                oneShot(SOUND_CLICK,           "ClickSound",              2),
                oneShot(SOUND_DROP,            "DropSound",               1),
                looping(SOUND_BUNNYSOB,        "BunnySobbing_Marshlet",   1),
                oneShot(SOUND_JUMP,            "JumpSound",               1),
                oneShot(SOUND_BUNNYLAUGH,      "BunnyLaugh_Marshlet",     1.2),
                oneShot(SOUND_BUNNYSHOCK,      "BunnyShock",              1),
                oneShot(SOUND_CATLAUGH,        "CatWatch_Marshlet",       1),
                oneShot(SOUND_GLOW,            "GlowSound_Marshlet",      1),
                oneShot(SOUND_SHOCKED,         "ShockSound_Marshlet",     1),
                oneShot(SOUND_NO,              "HurraySound",             1),
                oneShot(SOUND_POMSY_GRRR,      "PomsyGrrr_Level1",        1),
                oneShot(SOUND_POMSY_SCRARED,   "PomsyScared_Level1",      1),
                oneShot(SOUND_DUCK_PAMPER,     "DuckPamper_Marshlet",     1),
                oneShot(SOUND_DIAMONDS,        "DiamondsAdded_Level1",    1),
                oneShot(SOUND_STOMACH,         "StomachSound_Level1",     1),
                oneShot(SOUND_ALLDUCK_SQUEAK,  "AllDucksSqueak_Level1",   1),
                oneShot(SOUND_POMSY_KISS,      "KissSound_Marshlet",      1),
                oneShot(SOUND_WOW,             "WowSound_Marshlet",       1),
                looping(SOUND_VIDEOGAME,       "MobileGameBG_Marshlet",   0.2),
                oneShot(SOUND_ROCKER,          "Rocker_Marshlet",         0.3),
                oneShot(SOUND_TRAMPO,          "Trampoline_Marshlet",     1),
                looping(SOUND_SEASAW,          "SeaSaw_Marshlet",         2),
                oneShot(SOUND_MUD_JUMP,        "JumpInMud_Marshlet",      0.6),
                oneShot(SOUND_CANON_AIR_PRESS, "CanonAirPress_Marshlet",  1),
                oneShot(SOUND_JUICE_DRINK,     "JuiceDrink_Marshlet",     1),
                oneShot(SOUND_EAT,             "EatSound_Marshlet",       1),
                oneShot(SOUND_LOLLYPOP,        "LollipopSound_Marshlet",  1),
                oneShot(SOUND_POMSY_NO,        "NoSound_Marshlet",        1),
                oneShot(SOUND_CAT_WATCH,       "CatWatch_Marshlet",       1),
                oneShot(SOUND_CAT_TENSE,       "CatGrrSound_Marshlet",    1),
                oneShot(SOUND_BUNNY_WATCH,     "BunnyWatch_Marshlet",     1),
                oneShot(SOUND_BUNNY_TENSE,     "BunnySobbing_Marshlet",   1),
                oneShot(SOUND_APPEAR_PANEL,    "AppearPanel_Marshlet",    1),
                oneShot(SOUND_DISAPPEAR_PANEL, "DisappearPanel_Marshlet", 1),
                oneShot(SOUND_SPEND_DUCK_TOYS, "SpendDuckToys_Marshlet",  1),
                looping(SOUND_POMSY_KIDBIKE,   "PomsyKidBike_Marshlet",   1),
                oneShot(SOUND_CAT_ANGRY,       "CatAngry_Marshlet",       1),
                oneShot(SOUND_SPARKLES,        "Sparkles_Marshlet",       1),
                oneShot(SOUND_GOTDIAMONDS,     "Gotdiamonds",             1),
            }),
        .silentEffects = {SOUND_DUCK_POSITIVE, SOUND_HURRAY, SOUND_DUCK_SCREAM},
        .silentTracks = {},
    };
    return kTable;
}

}  // namespace audio
