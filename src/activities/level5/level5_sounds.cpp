/*
 * Builds the table that ties level 5's sound numbers to asset names and says which of them loop,
 * then hands it to the shared catalogue base together with the mixer. The table is a static made
 * on first use, so the controllers built from it share one copy. Its effects come from two places,
 * a set of heroine rows generated for this class and the list written out here, while a separate
 * list names the effects that stay silent. A new effect needs its constant in the class and then
 * an entry in the rows or in the silent list.
 */
#include "activities/level5/level5_sounds.hpp"

#include "audio/catalogue_rows.hpp"

namespace audio {

using rows::looping;
using rows::oneShot;

// The call to table() runs before the base is constructed, which works because table() is static
// and touches no member of the object. Nothing else is set up here: the class adds no state of its
// own, so what differs from another level's catalogue is the table and the constants. The mixer
// comes in by reference and is passed straight on.
SoundController_Level5::SoundController_Level5(platform::SoundMixer& mixer)
    : SoundCatalogue(table(), mixer) {}

// Rows are keyed by the class's constants, not by their place in the list, so they can be
// reordered without renumbering. The list here covers 2, 6 to 9 and 12 to 64, and the silent list
// covers 66 to 91, with no overlap. That leaves 0, 1, 3, 4, 5, 10, 11 and 65, which can get a row
// just from heroineRows; it is instantiated with this class so that it can use this class's
// numbers. Adding one of those eight to the list here could therefore give the same effect two
// rows.
const CatalogueTable& SoundController_Level5::table() {
    static const CatalogueTable kTable{
        .className = "SoundController_Level5",
        .initialEffectsLength = 200,
        .tracks =
            {
                looping(MUSIC_INGAME1, "IngameSound1", 0.4),
            },
        .effects =
            rows::withRows(rows::heroineRows<SoundController_Level5>(),
            {
                looping(SOUND_CRY,                       "CrySound",                         2),
                oneShot(SOUND_CLICK,                     "ClickSound",                       2),
                oneShot(SOUND_DROP,                      "DropSound",                        1),
                oneShot(SOUND_LEVELUP,                   "LevelUpSound_Level5",              0.5),
                oneShot(SOUND_MOUSEOVER,                 "MouseOver",                        2),
                oneShot(SOUND_OBJECTRIGHT,               "ObjectPlaced_Level5",              1),
                looping(SOUND_RING,                      "PhoneRing_Level5",                 0.3),
                oneShot(SOUND_DUCKFUNNY1,                "DuckFunny1",                       1),
                oneShot(SOUND_DUCKFUNNY2,                "DuckFunny2",                       1),
                oneShot(SOUND_DUCKFUNNY3,                "DuckFunny3",                       1),
                oneShot(SOUND_APPEAR,                    "AppearSound",                      2),
                oneShot(SOUND_BIGDUCK_SQUEAK,            "BigDuckSqueak_Level5",             1),
                oneShot(SOUND_CARD_SWIPE,                "CardSwipe_Level5",                 1),
                oneShot(SOUND_THANKS,                    "ThanksSound_Level5",               1),
                oneShot(SOUND_DUCK_POSITIVE,             "duck_positive_Level5",             1),
                oneShot(SOUND_SCAN_COMPLETE,             "ScanComplete_Level5",              1),
                oneShot(SOUND_SLIDE_DOOR,                "SlideDoor_Level5",                 1),
                oneShot(SOUND_SMALLDUCK_SQUEAK,          "SmallDuckSqueak_Level5",           5),
                oneShot(SOUND_THREE_ICON_APPEAR,         "ThreeIconsAppear_Level5",          1),
                oneShot(SOUND_FUNNYFLY,                  "FunnyFly_Level5",                  1),
                oneShot(SOUND_POMSY_GOOD,                "Good_Level5",                      1),
                oneShot(SOUND_GLOW,                      "GlowSound_Level5",                 1),
                oneShot(SOUND_SHOCKED,                   "ShockSound_Level5",                1),
                oneShot(SOUND_NO,                        "No_Level5",                        1),
                oneShot(SOUND_WRONG,                     "Wrong_Level5",                     1),
                oneShot(SOUND_FOCUS,                     "Focus_Level5",                     1),
                oneShot(SOUND_RIGHT_CLICK,               "ObjectFound_Level5",               1),
                oneShot(SOUND_HURRAY,                    "HurraySound_Level5",               1),
                oneShot(SOUND_SPARKLES_1,                "Sparkle_Level5",                   1),
                oneShot(SOUND_SIDE_POPUP_APPEAR,         "SidePanelAppear_Level5",           1),
                oneShot(SOUND_ALL_DUCK_LAUGH,            "DuckLaugh_Level5",                 1),
                oneShot(SOUND_DIAMONDS,                  "DiamondsAdded_Level5",             1),
                oneShot(SOUND_TASK_UP,                   "TaskUpAppear_Level5",              1),
                oneShot(SOUND_HONEY_HAVE_TO_TAKE_CALL,   "MomHoneyCall_Level5",              1),
                oneShot(SOUND_YOU_GO_AND_ENJOY_SHOPPING, "YouGoAndEjoyShopping_Level5",      1),
                oneShot(SOUND_MOM_DONT_WORRY,            "MomDontWorry_Level5",              1),
                oneShot(SOUND_MOM_I_AM_SURE,             "MomIamSure_Level5",                1),
                oneShot(SOUND_SHOP_THANK_U,              "ShopKeeperThankYou_Level5",        1),
                oneShot(SOUND_STEP1_POMSY_OKMOM,         "Pomsy_OKmom_Level5",               1),
                oneShot(SOUND_STEP1_POMSY_SELECT1,       "Pomsy_select1_Level5",             1),
                oneShot(SOUND_STEP1_POMSY_SOCUTE,        "Pomsy_soCute_Level5",              1),
                oneShot(SOUND_STEP1_POMSY_SCARED,        "Pomsy_scared_Level5",              1),
                oneShot(SOUND_ALLDUCK,                   "AllDucksSqueak",                   1),
                oneShot(SOUND_TROLLY_APPEAR,             "trollyappear_Level5",              1),
                oneShot(SOUND_ARROW_SHOW,                "arrowShow_Level5",                 1),
                oneShot(SOUND_DROWER,                    "drowerOPen_Level5",                1),
                oneShot(SOUND_DOLLER_SND,                "dollersnd_Level5",                 2),
                oneShot(SOUND_MOM_LAUGH,                 "LaughMom_Level5",                  1),
                oneShot(SOUND_POMSY_AH,                  "aah_Level5",                       1),
                oneShot(SOUND_CARTMOVE,                  "CartMove_Level5",                  1),
                looping(SOUND_POMSY_SHOPDONE,            "PomsyTalk",                        1),
                oneShot(SOUND_HEY_DUCK,                  "Heyduck_Level5",                   1),
                oneShot(SOUND_CHAIN,                     "ChainMovementTwo_Level5",          5),
                oneShot(SOUND_SHPK_LAUGH,                "ShopkeeperLaugh",                  1),
                oneShot(SOUND_SHPK_BYE,                  "ShopkeeperByeBye",                 1),
                oneShot(SOUND_POMSY_CALL_MOM,            "PomsyCallMom_Level5",              1),
                oneShot(SOUND_HAHA,                      "HahaSound",                        1),
                oneShot(SOUND_GOTDIAMONDS,               "Greatgoing_Youhaveearnedadiamond", 1),
            }),
        .silentEffects =
            {
                SOUND_SHAKE, SOUND_FOUR_ICON, SOUND_DUCK_NEGATIVE, SOUND_POMSY_NICE,
                SOUND_PANEL_APPEAR, SOUND_BIG_PANEL_APPEAR, SOUND_MOM1, SOUND_MOM2, SOUND_MOM3,
                SOUND_MOM4, SOUND_MOM5, SOUND_STEP1_POMSY_OHDUCK, SOUND_STEP1_POMSY_ADORABLE,
                SOUND_STEP1_POMSY_BYEDUCK, SOUND_STEP1_POMSY_CANTTAKE, SOUND_STEP1_POMSY_ILLBUY,
                SOUND_STEP1_POMSY_PLAYDUCK, SOUND_STEP1_POMSY_THANKSMOM, SOUND_WELCOME_STEP1,
                SOUND_OBJECT_ADDED, SOUND_WOW1MORE, SOUND_SELECT_DUCKRACK, SOUND_KEEPU_ALONG,
                SOUND_MOM_GOHOME, SOUND_LET_ME, SOUND_MOM_THANKU,
            },
        .silentTracks = {},
    };
    // The reference stays valid after the constructor has returned and after a controller is
    // destroyed, since the table belongs to the function and not to an object. It is const, so one
    // controller cannot change the sounds of another.
    return kTable;
}

}  // namespace audio
