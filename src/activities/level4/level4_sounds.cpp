/*
 * Builds the level's one sound table and hands it to the base catalogue together with the mixer. A
 * row ties an id from the class to the name of a sound, says whether it loops or plays once, and
 * carries a number for that sound. The effects come from two sources, the rows shared through
 * heroineRows and the level's own list, which withRows puts together. The rest of the level uses
 * only the ids, so a sound can be exchanged here without touching the story.
 */
#include "activities/level4/level4_sounds.hpp"

#include "audio/catalogue_rows.hpp"

namespace audio {

using rows::looping;
using rows::oneShot;

// table() may be called before the base exists because it is static and touches no member. It
// builds the table on demand, so a catalogue can be made at any time, even while other static
// objects are still being set up.
SoundController_Level4::SoundController_Level4(platform::SoundMixer& mixer)
    : SoundCatalogue(table(), mixer) {}

// Gives the same table at each call. The table is constant and lasts until the program ends, so
// the reference does not depend on the life of a catalogue object.
const CatalogueTable& SoundController_Level4::table() {
    // The ids 0, 1, 3, 4, 5, 9, 10 and 47 have no row in the level's own list and are not among
    // the silent ones, so a row for them can come only from heroineRows. A looping effect goes on
    // until something stops it: the eating clip, for example, stops SOUND_DUCKEAT at frame 15. Ids
    // 48 and 49 are listed as silent because they have no sound to name. A new effect needs both
    // its id in the class and a row here or a place in that list.
    static const CatalogueTable kTable{
        .className = "SoundController_Level4",
        .initialEffectsLength = 200,
        .tracks =
            {
                looping(MUSIC_INGAME4, "IngameSound4", 0.2),
            },
        .effects =
            rows::withRows(rows::heroineRows<SoundController_Level4>(),
            {
                looping(SOUND_CRY,                         "CrySound",                       2),
                oneShot(SOUND_CLICK,                       "ClickSound_Level4",              2),
                oneShot(SOUND_DROP,                        "DropSound_Level4",               1),
                oneShot(SOUND_LEVELUP,                     "LevelUpSound_Level4",            0.5),
                oneShot(SOUND_SHOCK,                       "ShockSound_Marshlet",            1),
                oneShot(SOUND_DUCKSHOUT,                   "DuckShout",                      1),
                oneShot(SOUND_REMOVEBANDAGE,               "Removebandaid",                  1),
                oneShot(SOUND_DOOROPEN,                    "DoorOpen_Level4",                1),
                oneShot(SOUND_DOORCLOSE,                   "DoorClose_Level4",               1),
                oneShot(SOUND_APPEAR,                      "AppearSound",                    2),
                oneShot(SOUND_SMALLDUCK,                   "SmallDuckFunny",                 1),
                oneShot(SOUND_MUMMADUCK,                   "MummaDuckFunny",                 1),
                oneShot(SOUND_CREAMDROP,                   "CreamDrop_Level4",               1),
                looping(SOUND_SCISSOR,                     "ScissorSound",                   1),
                oneShot(SOUND_INJUREDDUCK,                 "InjuredDuckFunny",               1),
                looping(SOUND_DUCKEAT,                     "DuckEat",                        1.5),
                oneShot(SOUND_FOODPOUR,                    "FoodPour",                       1),
                oneShot(SOUND_SIP,                         "DuckSip",                        1),
                oneShot(SOUND_WATERSPLASH,                 "WaterSplash",                    0.3),
                oneShot(SOUND_BIGDUCK_SQUEAK,              "BigDuckSqueak_Level4",           1),
                looping(SOUND_SMALLDUCK_SQUEAK,            "SmallDuckSqueak_Level4",         5),
                oneShot(SOUND_POPUP,                       "PopUp_Level4",                   1),
                oneShot(SOUND_EATPILLOW,                   "DuckPillowChew_Level4",          1),
                oneShot(SOUND_LEVELUPDUCK,                 "LevelupDuckSqueak_Level4",       1),
                oneShot(SOUND_GLOW,                        "GlowSound_Level4",               1),
                oneShot(SOUND_DUCK_CRY,                    "DuckCry_Level4",                 1),
                oneShot(SOUND_HURRAY,                      "HurraySound",                    1),
                oneShot(SOUND_DIAMONDS,                    "DiamondsAdded_Level4",           1),
                oneShot(SOUND_TASKUP,                      "TaskUpAppear_Level4",            1),
                oneShot(SOUND_EAT_PILLOW,                  "EatPillow_Level4",               1),
                oneShot(SOUND_ALL_SQUEAK,                  "AllDucksSqueak",                 1),
                oneShot(SOUND_MOM_LET_ME_GET_BAG,          "MomLetMeGetBag_Level4",          1),
                oneShot(SOUND_MOM_YES_POMSY_WHAT_HAPPENED, "MomYesPomsyWhatHappened_Level4", 1),
                oneShot(SOUND_MOM_SWEETIE_LETS_GO,         "MomSweetieLetsGo_Level4",        1),
                oneShot(SOUND_KNOCK_ANIM,                  "knock_Level4",                   1),
                oneShot(SOUND_FINGER_CLAP,                 "FingerClap_Level4",              1),
                oneShot(SOUND_APPEAR_PANEL,                "AppearPanel_Level4",             1),
                looping(SOUND_HAIR_DRYER,                  "HairDryer_Level4",               0.2),
                oneShot(SOUND_POMSY_CALL_MOM,              "PomsyCallMom_Level4",            1),
                oneShot(SOUND_GOTDIAMONDS,                 "Hurray_Youhaveearnedadiamond",   1),
            }),
        .silentEffects = {SOUND_DISAPPEAR_PANEL, SOUND_SPEND_DUCK_TOYS},
        .silentTracks = {},
    };
    return kTable;
}

}  // namespace audio
