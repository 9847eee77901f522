/*
 * Numbers the level's sounds and declares the catalogue that maps those numbers to sound classes.
 * Music tracks and effects are counted apart, so 0 is both the music and the watch effect, and an
 * id means nothing without knowing which list it belongs to. The values are compile-time constants
 * used by the table, the level profile and the activity steps, so renumbering one means rebuilding
 * all of them together.
 */
#pragma once
// Level 9's sounds.

#include "audio/catalogue_table.hpp"
#include "audio/sound_catalogue.hpp"

namespace audio {

class SoundController_Level9 : public SoundCatalogue {
public:
    // Tracks.
    static constexpr int MUSIC_INGAME9 = 0;

    // Effects.
    static constexpr int SOUND_WATCH = 0;
    static constexpr int SOUND_TENSED = 1;
    // In the morning scene this one id covers two labels of Pomsy, sobbing and ExpSobbing.
    static constexpr int SOUND_SOB = 2;
    static constexpr int SOUND_CLAP = 3;
    static constexpr int SOUND_LAUGH = 4;
    static constexpr int SOUND_CLICK = 5;
    static constexpr int SOUND_LEVEL_UP = 6;
    static constexpr int SOUND_POMSY_TALK = 7;
    static constexpr int SOUND_HURRAY = 8;
    static constexpr int SOUND_KNOCK_ANIM = 9;
    static constexpr int SOUND_DUCK_POSITIVE = 10;
    static constexpr int SOUND_GLOW = 11;
    static constexpr int SOUND_SMALLDUCK_SQUEAK = 12;
    static constexpr int SOUND_BIGDUCK_SQUEAK = 13;
    static constexpr int SOUND_SWITCHON = 14;
    static constexpr int SOUND_CIRCLE_POPUP = 15;
    static constexpr int SOUND_APPEAR = 16;
    static constexpr int SOUND_DROP = 17;
    static constexpr int SOUND_BUTTON_ON = 18;
    static constexpr int SOUND_DAD1 = 19;
    static constexpr int SOUND_DAD2 = 20;
    static constexpr int SOUND_DUCK_NEGATIVE = 21;
    static constexpr int SOUND_WATER_MOVEMENT = 22;
    static constexpr int SOUND_DOOR_OPEN = 23;
    static constexpr int SOUND_DOOR_CLOSE = 24;
    static constexpr int SOUND_DUCK_JUMP = 25;
    static constexpr int SOUND_DUCK_SWIM = 26;
    static constexpr int SOUND_WATER_SPLASHED = 27;
    static constexpr int SOUND_HAND_SHOWER = 28;
    static constexpr int SOUND_DUCK_SHAKE = 29;
    static constexpr int SOUND_WOW = 30;
    static constexpr int SOUND_NO = 31;
    static constexpr int SOUND_PADDLE1 = 32;
    static constexpr int SOUND_PADDLE2 = 33;
    static constexpr int SOUND_DAD_SURPRISE = 34;
    static constexpr int SOUND_DAD_LEAVING_OFFICE = 35;
    static constexpr int SOUND_SPARKLES = 36;
    static constexpr int SOUND_ARROW = 37;
    static constexpr int SOUND_FINGER_CLAP = 38;
    static constexpr int SOUND_SELECTION = 39;
    static constexpr int SOUND_DAD_LAUGH = 40;
    // Ids 41 to 46 are two further sets of watch, tensed and sob. They name the same sound classes
    // as 0 to 2 but are ids in their own right, with rows of their own.
    static constexpr int SOUND_WATCH1 = 41;
    static constexpr int SOUND_TENSED1 = 42;
    static constexpr int SOUND_SOB1 = 43;
    static constexpr int SOUND_WATCH2 = 44;
    static constexpr int SOUND_TENSED2 = 45;
    static constexpr int SOUND_SOB2 = 46;
    static constexpr int SOUND_DIAMONDS_ADDED = 47;
    static constexpr int SOUND_OPT_PANEL_OBJ_APPEAR = 48;
    static constexpr int SOUND_TASK_UP_APPEAR = 49;
    static constexpr int SOUND_POMSY_LOVE_U_ALL = 50;
    static constexpr int SOUND_ALL_DUCK_SQUEAK = 51;
    static constexpr int SOUND_GOTDIAMONDS = 52;
    static constexpr int SOUND_WELLAUGH = 53;
    static constexpr int SOUND_BYEPOMSY = 54;

    // Pomsy's own spoken lines. The level voices her with SOUND_POMSY_TALK
    // instead, so these have no sound.
    static constexpr int SOUND_POMSY_GMDAD = 55;
    static constexpr int SOUND_POMSY_GMDUCK = 56;
    static constexpr int SOUND_POMSY_THANKU = 57;
    static constexpr int SOUND_LETS_GO_OUTSIDE = 58;

    explicit SoundController_Level9(platform::SoundMixer& mixer);

    // Needs no controller or mixer, which is what lets the constructor call it for its base.
    static const CatalogueTable& table();
};

}  // namespace audio
