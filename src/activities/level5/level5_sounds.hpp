/*
 * Gives level 5's sounds their numbers and declares the catalogue that plays them. Level code
 * names a sound by its constant, and the static table maps that number to an asset or marks it
 * silent. Tracks and effects are numbered apart, so 0 is both the music and an effect, and a
 * number means nothing until it is known which kind it is. Effects run from 0 to 91 without a gap,
 * the silent ones at the end from 66.
 */
#pragma once
// The pet-shop trip's sounds.

#include "audio/catalogue_table.hpp"
#include "audio/sound_catalogue.hpp"

namespace audio {

// The constants are compile-time and public so that templates such as the heroine rows and the
// level profile's helpers can take the class as a parameter and read them by name. Renaming one
// can break code that never mentions this class directly.
class SoundController_Level5 : public SoundCatalogue {
public:
    // Tracks.
    static constexpr int MUSIC_INGAME1 = 0;

    // Effects.
    static constexpr int SOUND_WATCH = 0;
    static constexpr int SOUND_TENSED = 1;
    // One of three effects with a looping row in this class's own list, beside SOUND_RING and
    // SOUND_POMSY_SHOPDONE.
    static constexpr int SOUND_CRY = 2;
    static constexpr int SOUND_CLAP = 3;
    // The level's profile passes this and SOUND_DIAMONDS to levelSounds, so both must keep their
    // names.
    static constexpr int SOUND_LAUGH = 4;
    static constexpr int SOUND_SOB = 5;
    static constexpr int SOUND_CLICK = 6;
    static constexpr int SOUND_DROP = 7;
    static constexpr int SOUND_LEVELUP = 8;
    static constexpr int SOUND_MOUSEOVER = 9;
    static constexpr int SOUND_SELECTION = 10;
    // The rack's clip scripts stop this one by its number, not by a cue key.
    static constexpr int SOUND_POMSYTALK = 11;
    static constexpr int SOUND_OBJECTRIGHT = 12;
    static constexpr int SOUND_RING = 13;
    static constexpr int SOUND_DUCKFUNNY1 = 14;
    static constexpr int SOUND_DUCKFUNNY2 = 15;
    static constexpr int SOUND_DUCKFUNNY3 = 16;
    static constexpr int SOUND_APPEAR = 17;
    static constexpr int SOUND_BIGDUCK_SQUEAK = 18;
    static constexpr int SOUND_CARD_SWIPE = 19;
    static constexpr int SOUND_THANKS = 20;
    static constexpr int SOUND_DUCK_POSITIVE = 21;
    static constexpr int SOUND_SCAN_COMPLETE = 22;
    static constexpr int SOUND_SLIDE_DOOR = 23;
    static constexpr int SOUND_SMALLDUCK_SQUEAK = 24;
    static constexpr int SOUND_THREE_ICON_APPEAR = 25;
    static constexpr int SOUND_FUNNYFLY = 26;
    static constexpr int SOUND_POMSY_GOOD = 27;
    static constexpr int SOUND_GLOW = 28;
    static constexpr int SOUND_SHOCKED = 29;
    static constexpr int SOUND_NO = 30;
    static constexpr int SOUND_WRONG = 31;
    static constexpr int SOUND_FOCUS = 32;
    static constexpr int SOUND_RIGHT_CLICK = 33;
    static constexpr int SOUND_HURRAY = 34;
    static constexpr int SOUND_SPARKLES_1 = 35;
    static constexpr int SOUND_SIDE_POPUP_APPEAR = 36;
    static constexpr int SOUND_ALL_DUCK_LAUGH = 37;
    static constexpr int SOUND_DIAMONDS = 38;
    static constexpr int SOUND_TASK_UP = 39;
    static constexpr int SOUND_HONEY_HAVE_TO_TAKE_CALL = 40;
    static constexpr int SOUND_YOU_GO_AND_ENJOY_SHOPPING = 41;
    static constexpr int SOUND_MOM_DONT_WORRY = 42;
    static constexpr int SOUND_MOM_I_AM_SURE = 43;
    static constexpr int SOUND_SHOP_THANK_U = 44;
    static constexpr int SOUND_STEP1_POMSY_OKMOM = 45;
    static constexpr int SOUND_STEP1_POMSY_SELECT1 = 46;
    static constexpr int SOUND_STEP1_POMSY_SOCUTE = 47;
    static constexpr int SOUND_STEP1_POMSY_SCARED = 48;
    static constexpr int SOUND_ALLDUCK = 49;
    static constexpr int SOUND_TROLLY_APPEAR = 50;
    static constexpr int SOUND_ARROW_SHOW = 51;
    static constexpr int SOUND_DROWER = 52;
    static constexpr int SOUND_DOLLER_SND = 53;
    static constexpr int SOUND_MOM_LAUGH = 54;
    static constexpr int SOUND_POMSY_AH = 55;
    static constexpr int SOUND_CARTMOVE = 56;
    static constexpr int SOUND_POMSY_SHOPDONE = 57;
    static constexpr int SOUND_HEY_DUCK = 58;
    static constexpr int SOUND_CHAIN = 59;
    static constexpr int SOUND_SHPK_LAUGH = 60;
    static constexpr int SOUND_SHPK_BYE = 61;
    static constexpr int SOUND_POMSY_CALL_MOM = 62;
    static constexpr int SOUND_HAHA = 63;
    static constexpr int SOUND_GOTDIAMONDS = 64;
    // The last number before the silent block; a new sounding effect placed after it would have to
    // be numbered from 92.
    static constexpr int SOUND_WELLAUGH = 65;

    // Named by the level's code but without a sound: playing or stopping
    // them does nothing.
    static constexpr int SOUND_SHAKE = 66;
    static constexpr int SOUND_FOUR_ICON = 67;
    static constexpr int SOUND_DUCK_NEGATIVE = 68;
    static constexpr int SOUND_POMSY_NICE = 69;
    static constexpr int SOUND_PANEL_APPEAR = 70;
    static constexpr int SOUND_BIG_PANEL_APPEAR = 71;
    static constexpr int SOUND_MOM1 = 72;
    static constexpr int SOUND_MOM2 = 73;
    static constexpr int SOUND_MOM3 = 74;
    static constexpr int SOUND_MOM4 = 75;
    static constexpr int SOUND_MOM5 = 76;
    static constexpr int SOUND_STEP1_POMSY_OHDUCK = 77;
    static constexpr int SOUND_STEP1_POMSY_ADORABLE = 78;
    static constexpr int SOUND_STEP1_POMSY_BYEDUCK = 79;
    static constexpr int SOUND_STEP1_POMSY_CANTTAKE = 80;
    static constexpr int SOUND_STEP1_POMSY_ILLBUY = 81;
    static constexpr int SOUND_STEP1_POMSY_PLAYDUCK = 82;
    static constexpr int SOUND_STEP1_POMSY_THANKSMOM = 83;
    static constexpr int SOUND_WELCOME_STEP1 = 84;
    static constexpr int SOUND_OBJECT_ADDED = 85;
    static constexpr int SOUND_WOW1MORE = 86;
    static constexpr int SOUND_SELECT_DUCKRACK = 87;
    static constexpr int SOUND_KEEPU_ALONG = 88;
    static constexpr int SOUND_MOM_GOHOME = 89;
    static constexpr int SOUND_LET_ME = 90;
    // The highest effect number, well below the table's initialEffectsLength of 200.
    static constexpr int SOUND_MOM_THANKU = 91;

    // Explicit, so a mixer is not turned into a controller by an implicit conversion.
    explicit SoundController_Level5(platform::SoundMixer& mixer);

    // Static, so the table can be had without a controller or a mixer.
    static const CatalogueTable& table();
};

}  // namespace audio
