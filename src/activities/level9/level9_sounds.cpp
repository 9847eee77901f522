/*
 * Joins the level's sound ids to the sound classes behind them and says which of them loop. The
 * constructor hands the finished table and the mixer to the SoundCatalogue base, and no playing
 * logic or state is added here. Other code names a sound by its id alone, as the level profile
 * does for the music, the laugh and the added diamonds, so the class name behind an id can change
 * here without touching those callers.
 */
#include "activities/level9/level9_sounds.hpp"

#include "audio/catalogue_rows.hpp"

namespace audio {

using rows::looping;
using rows::oneShot;

// table() is static, so it can run here while the object, base included, is still unbuilt. A
// second controller would be given the same table rather than a fresh one, which means that
// nothing tied to one mixer belongs in it.
SoundController_Level9::SoundController_Level9(platform::SoundMixer& mixer)
    : SoundCatalogue(table(), mixer) {}

// Built once, on the first call. Effects 0 to 4 have no written row: their class names go to
// moodRows in id order, watch, tensed, sob, clap and laugh, so swapping two names would swap two
// moods. One class may serve several ids: WatchSound_Level9 goes to moodRows and also stands
// behind 41 and 44. Those numbered copies carry 2 in the last column where the other written
// effects carry 1. A row written with looping has no end of its own, so turning a oneShot into one
// also calls for something to stop it.
const CatalogueTable& SoundController_Level9::table() {
    static const CatalogueTable kTable{
        .className = "SoundController_Level9",
        .initialEffectsLength = 100,
        .tracks =
            {
                looping(MUSIC_INGAME9, "IngameSound_Level9", 0.6),
            },
        .effects =
            rows::withRows(rows::moodRows<SoundController_Level9>(
                               {"WatchSound_Level9", "TensedSound_Level9", "sobbingSound_Level9",
                                "ClapSound_Level9", "LaughSound_Level9"}),
            {
                oneShot(SOUND_CLICK,                "ClickSound_Level9",              1),
                oneShot(SOUND_LEVEL_UP,             "LevelUpSound_Level9",            1),
                looping(SOUND_POMSY_TALK,           "PomsyTalk_Level9",               1),
                oneShot(SOUND_HURRAY,               "Hurray_Level9",                  1),
                oneShot(SOUND_KNOCK_ANIM,           "knock_Level9",                   1),
                oneShot(SOUND_DUCK_POSITIVE,        "duck_positive_Level9",           1),
                oneShot(SOUND_GLOW,                 "GlowSound_Level9",               1),
                oneShot(SOUND_SMALLDUCK_SQUEAK,     "SmallDuckSqueak_Level9",         1),
                oneShot(SOUND_BIGDUCK_SQUEAK,       "BigDuckSqueak_Level9",           1),
                oneShot(SOUND_SWITCHON,             "switchon_Level9",                1),
                oneShot(SOUND_CIRCLE_POPUP,         "circlepopup_Level9",             1),
                oneShot(SOUND_APPEAR,               "AppearSound_Level9",             1),
                oneShot(SOUND_DROP,                 "DropSound_Level9",               1),
                oneShot(SOUND_BUTTON_ON,            "ButtonOn_Level9",                1),
                oneShot(SOUND_DAD1,                 "dad1_Level9",                    1),
                oneShot(SOUND_DAD2,                 "dad2_Level9",                    1),
                oneShot(SOUND_DUCK_NEGATIVE,        "duck_negative_Level9",           1),
                looping(SOUND_WATER_MOVEMENT,       "WaterMovement_Level9",           1),
                oneShot(SOUND_DOOR_OPEN,            "DoorOpen_Done_Level9",           1),
                oneShot(SOUND_DOOR_CLOSE,           "DoorClose_Level9",               1),
                oneShot(SOUND_DUCK_JUMP,            "DuckJump_Level9",                1),
                oneShot(SOUND_DUCK_SWIM,            "duck_swim_Level9",               1),
                oneShot(SOUND_WATER_SPLASHED,       "WaterSplash_Level9",             1),
                looping(SOUND_HAND_SHOWER,          "handShower_Level9",              1),
                oneShot(SOUND_DUCK_SHAKE,           "duckShake_Level9",               1),
                oneShot(SOUND_WOW,                  "WowSound_Level9",                1),
                oneShot(SOUND_NO,                   "NoSound_Level9",                 1),
                oneShot(SOUND_PADDLE1,              "DuckPaddleOne_Level9",           1),
                oneShot(SOUND_PADDLE2,              "DuckPaddleTwo_Level9",           1),
                oneShot(SOUND_DAD_SURPRISE,         "DadSurprise_Level9",             1),
                oneShot(SOUND_DAD_LEAVING_OFFICE,   "DadLeavingForOffice_Level9",     1),
                oneShot(SOUND_SPARKLES,             "Sparkle_Level9",                 1),
                looping(SOUND_ARROW,                "arrowShow_Level9",               1),
                oneShot(SOUND_FINGER_CLAP,          "FingerClap_Level9",              1),
                oneShot(SOUND_SELECTION,            "SelectionSound_Level9",          1),
                oneShot(SOUND_DAD_LAUGH,            "DadLaugh_Level9",                1),
                oneShot(SOUND_WATCH1,               "WatchSound_Level9",              2),
                oneShot(SOUND_TENSED1,              "TensedSound_Level9",             2),
                looping(SOUND_SOB1,                 "sobbingSound_Level9",            2),
                oneShot(SOUND_WATCH2,               "WatchSound_Level9",              2),
                oneShot(SOUND_TENSED2,              "TensedSound_Level9",             2),
                looping(SOUND_SOB2,                 "sobbingSound_Level9",            2),
                oneShot(SOUND_DIAMONDS_ADDED,       "DiamondsAdded_Level9",           1),
                oneShot(SOUND_OPT_PANEL_OBJ_APPEAR, "StarAppear_Level9",              1),
                oneShot(SOUND_TASK_UP_APPEAR,       "TaskUpAppear_Level9",            1),
                oneShot(SOUND_POMSY_LOVE_U_ALL,     "LoveYouAll_Level9",              1),
                oneShot(SOUND_ALL_DUCK_SQUEAK,      "AllDucksSqueak_Level9",          1),
                oneShot(SOUND_GOTDIAMONDS,          "Congrats_Youhaveearnedadiamond", 1),
                oneShot(SOUND_BYEPOMSY,             "ByePomsy",                       1),
            }),
        .silentEffects =
            {
                SOUND_POMSY_GMDAD, SOUND_POMSY_GMDUCK, SOUND_POMSY_THANKU, SOUND_LETS_GO_OUTSIDE,
            },
        .silentTracks = {},
    };
    // Returns the static itself, so the reference stays valid for the rest of the program and
    // repeated calls give the same address.
    return kTable;
}

}  // namespace audio
