/*
 * Supplies level 7's sound rows: one looping music track and a list of effects, where each row
 * ties an id from the class to the name of a sound and to one-shot or looping play. The
 * constructor passes this table and the mixer to the base catalogue, so the class adds data and no
 * playing logic of its own. Rows are keyed by id, so the order in which they are written need not
 * follow the ids. An effect given a looping row, such as the tap water or the phone ring, needs a
 * matching stop from the story code.
 */
#include "activities/level7/level7_sounds.hpp"

#include "audio/catalogue_rows.hpp"

namespace audio {

using rows::looping;
using rows::oneShot;

// table() runs while the base is still being built, before this object's own part exists. That
// works because table() is static and uses no member of the object; keep it that way if rows ever
// need to depend on something.
SoundController_Level7::SoundController_Level7(platform::SoundMixer& mixer)
    : SoundCatalogue(table(), mixer) {}

// The first five effects come from moodRows, which takes their names in the order watch, tensed,
// sob, clap, laugh, the same order as ids 0 to 4. Swapping two names there would give a mood the
// other's sound without any compile error. The remaining effects are written out one by one and
// joined on by withRows, so a new effect needs both an id in the class and a row here.
const CatalogueTable& SoundController_Level7::table() {
    // A function-local static is built once, on first use, even if two threads arrive together. It
    // also avoids depending on the order in which globals of different source files are set up.
    static const CatalogueTable kTable{
        .className = "SoundController_Level7",
        .initialEffectsLength = 200,
        .tracks =
            {
                looping(MUSIC_INGAME7, "IngameSound_Level7", 0.6),
            },
        .effects =
            rows::withRows(rows::moodRows<SoundController_Level7>(
                               {"WatchSound_Level7", "TensedSound_Level7", "sobbingSound_Level7",
                                "ClapSound_Level7", "LaughSound_Level7"}),
            {
                oneShot(SOUND_CLICK,             "ClickSound_Level7",            1),
                oneShot(SOUND_LEVEL_UP,          "LevelUpSound_Level7",          1),
                oneShot(SOUND_TUB_PLACED,        "TubPlaced_Level7",             1),
                oneShot(SOUND_DOOR_OPEN,         "DoorOpen_Level7",              1),
                oneShot(SOUND_DOOR_CLOSE,        "DoorClose_Level7",             1),
                oneShot(SOUND_EAGLE,             "Eagle_Level7",                 1),
                oneShot(SOUND_EAGLE_FLAP,        "EagleFlap_Level7",             1),
                oneShot(SOUND_DIG,               "Dig_Level7",                   1),
                oneShot(SOUND_DOOR_BELL,         "DoorBell_Level7",              1.5),
                oneShot(SOUND_POMSY_APPEAR,      "AppearSound_Level7",           1),
                looping(SOUND_ARROW,             "ArrowShow_Level7",             1),
                oneShot(SOUND_GLOW,              "GlowSound_Level7",             1),
                oneShot(SOUND_DRILL_MACHINE,     "DrillMachine_Level7",          1),
                oneShot(SOUND_NUT_BOLD_FIX,      "NutBold_Level7",               1),
                oneShot(SOUND_GLUE,              "SqueezeGlue_Level7",           1),
                oneShot(SOUND_HAMMER,            "HammerHit_Level7",             0.8),
                oneShot(SOUND_AIR_PRESS,         "AirPress_Level7",              1),
                looping(SOUND_MOBILE_RING,       "MobileRing_Level7",            1),
                oneShot(SOUND_BIGDUCK_SQUEAK,    "BigDuckSqueak_Level7",         0.7),
                oneShot(SOUND_SMALLDUCK_SQUEAK,  "SmallDuckSqueak_Level7",       1),
                oneShot(SOUND_STICK_MOVE,        "StickMove_Level7",             2),
                oneShot(SOUND_POMSY_YES_ENERGY,  "YesEnergy_Level7",             2),
                oneShot(SOUND_WATER_MOVEMENT,    "WaterMovement_Level7",         2),
                oneShot(SOUND_FINGER_CLAP,       "FingerClap_Level7",            2),
                oneShot(SOUND_POMSY_EYE_BLINK,   "PomsyEyeBlink_Level7",         2),
                oneShot(SOUND_WATER_SPLASHED,    "WaterSplash_Level7",           1),
                oneShot(SOUND_DUCK_JUMPINWATER,  "DuckJumpInwater_Level7",       1),
                oneShot(SOUND_DUCK_SWIM,         "Duck_swim_Level7",             1),
                oneShot(SOUND_BRISA_SCARED,      "brisaScared_Level7",           1),
                oneShot(SOUND_OBJECT_PLACED,     "ObjectPlaced_Level7",          1),
                oneShot(SOUND_GATE_OPEN,         "GateOpen_Level7",              1),
                looping(SOUND_HAND_SHOWER,       "TapWater_Level7",              1),
                looping(SOUND_POMSY_TALK,        "PomsyTalk_Level7",             1),
                oneShot(SOUND_TWEEN,             "TweenBackSound_Level7",        1),
                oneShot(SOUND_KNOCK,             "KnockSound_Level7",            1),
                oneShot(SOUND_HURRAY,            "HurraySound_Level7",           1),
                oneShot(SOUND_GREAT_DAD,         "GreatDad_Level7",              1),
                oneShot(SOUND_LETS_BUILD_POND,   "LetsBuildPond_Level7",         1),
                oneShot(SOUND_SELECTION,         "SelectionSound_Level7",        1),
                oneShot(SOUND_MOM_NEEDS_HELP,    "MomNeedsHelp_Level7",          1),
                oneShot(SOUND_DAD_LAUGH,         "DadLaugh_Level7",              1),
                oneShot(SOUND_BRISA_LAUGH,       "BrisaLaugh_Level7",            1),
                oneShot(SOUND_POMSY_SHOCKED,     "PomsyShocked_Level7",          1),
                oneShot(SOUND_BRISA_HI_POMSY,    "BrisaHiPomsy_Level7",          1),
                oneShot(SOUND_BRISA_THANKU,      "BrisaThankYou_Level7",         1),
                oneShot(SOUND_BRISA_TENSE,       "BrisaTense_Level7",            1),
                oneShot(SOUND_BRISA_SOBBING,     "BrisaSobbing_Level7",          1),
                oneShot(SOUND_TASK_UP_APPEAR,    "TaskUpAppear_Level7",          1),
                oneShot(SOUND_CONTINUE_BUILDING, "ContinueBuilding_Level7",      1),
                oneShot(SOUND_GOTDIAMONDS,       "Hurray_Youhaveearnedadiamond", 1),
                oneShot(SOUND_DIAMONDS,          "DiamondsAdded_Level7",         1),
            }),
        .silentEffects = {},  // every id has a sound
        .silentTracks = {},
    };
    // Returning a reference is sound because the table is static: it outlives every catalogue
    // object, and several catalogues would share the same rows.
    return kTable;
}

}  // namespace audio
