/*
 * Gives the bathroom's sounds their numbers and declares the catalogue that turns those numbers
 * into clips. The cue table, the level's profile and the sound table all refer to sounds through
 * these constants, so a number is written in one place. The numbers have wide gaps and follow no
 * order in the list, so check the whole list, including the silent ones at the end, before giving
 * a new sound a number. Two effects with one number could not be told apart.
 */
#pragma once
// The bathroom level's sounds. Its numbers are the ones the level's sound
// cues name; SOUND_GOTDIAMONDS and SOUND_WELLAUGH, which the cues leave out,
// come after them.

#include "audio/catalogue_table.hpp"
#include "audio/sound_catalogue.hpp"

namespace audio {

// The constants are public because shared templates such as heroineCues and heroineRows are given
// this class as their argument.
class SoundController_Level3 : public SoundCatalogue {
public:
    // Tracks.
    static constexpr int MUSIC_INGAME1 = 0;

    // Effects.
    static constexpr int SOUND_APPEAR_PANEL = 254;
    static constexpr int SOUND_BIGDUCK_SQUEAK = 24;
    static constexpr int SOUND_BRUSH = 263;
    static constexpr int SOUND_BUBBLE_APPEAR = 257;
    static constexpr int SOUND_BUBBLE_BLAST = 259;
    static constexpr int SOUND_CLAP = 3;
    static constexpr int SOUND_CLICK = 6;
    // Loops in the sound table, so it is one of the two sounds with a stop cue in level3_cues.cpp.
    static constexpr int SOUND_CRY = 2;
    static constexpr int SOUND_DIAMONDS = 58;
    static constexpr int SOUND_DISAPPEAR_PANEL = 255;
    static constexpr int SOUND_DOOR_CLOSE = 192;
    static constexpr int SOUND_DOOR_OPEN = 191;
    static constexpr int SOUND_DROP = 7;
    static constexpr int SOUND_DUCKEAT = 19;
    static constexpr int SOUND_DUCKFLAP = 101;
    static constexpr int SOUND_DUCKFUNNY1 = 25;
    static constexpr int SOUND_DUCKFUNNY2 = 26;
    static constexpr int SOUND_DUCKLAUGH = 29;
    static constexpr int SOUND_DUCKSCREAM = 28;
    static constexpr int SOUND_DUCK_FUNNY = 62;
    static constexpr int SOUND_DUCK_SQUEAK_TUB = 61;
    static constexpr int SOUND_EAT_CANDY = 64;
    static constexpr int SOUND_EAT_FOOD = 63;
    static constexpr int SOUND_FINGER_CLAP = 213;
    static constexpr int SOUND_FOUNTAIN = 104;
    static constexpr int SOUND_GOTDIAMONDS = 275;
    static constexpr int SOUND_HAHA = 274;
    static constexpr int SOUND_HANDSHOWER = 202;
    static constexpr int SOUND_HURRAY = 57;
    static constexpr int SOUND_INJURED_DUCK_IN_WATER = 59;
    static constexpr int SOUND_LAUGH = 4;
    static constexpr int SOUND_LEVELUP = 8;
    // Has its own number but the same clip as SOUND_DUCKFUNNY1.
    static constexpr int SOUND_MUMMAFUNNY = 18;
    static constexpr int SOUND_OBJECTRIGHT = 15;
    static constexpr int SOUND_POMSYTALK = 14;
    static constexpr int SOUND_POPUP = 103;
    static constexpr int SOUND_SELECTION = 10;
    static constexpr int SOUND_SHOCKED = 50;
    static constexpr int SOUND_SOAP_DROP_IN_WATER = 273;
    static constexpr int SOUND_SOB = 5;
    static constexpr int SOUND_SPARKLES = 272;
    static constexpr int SOUND_SPEND_DUCK_TOYS = 262;
    static constexpr int SOUND_SPLASH = 17;
    static constexpr int SOUND_TAP_WATER = 183;
    static constexpr int SOUND_TASK_UP = 60;
    static constexpr int SOUND_TENSED = 1;
    // The same number as MUSIC_INGAME1, without a clash: tracks and effects are listed apart in
    // the table.
    static constexpr int SOUND_WATCH = 0;
    static constexpr int SOUND_WATER_SPLASH_MUMMA = 264;
    static constexpr int SOUND_WELLAUGH = 276;

    // Named by the level's code but without a sound: playing or stopping
    // them does nothing.
    static constexpr int SOUND_APPEAR = 21;
    // Each number in this group must also stand in silentEffects in level3_sounds.cpp; give it a
    // row there instead once it has a clip.
    static constexpr int SOUND_FOCUS = 55;
    static constexpr int SOUND_LOLLYPOP = 248;
    static constexpr int SOUND_NO = 53;
    static constexpr int SOUND_POPUP_CLOSE = 189;
    static constexpr int SOUND_RIGHT_CLICK = 56;
    static constexpr int SOUND_SHAKE = 33;
    static constexpr int SOUND_SWIRL = 44;
    static constexpr int SOUND_TROLLY_APPEAR = 168;
    static constexpr int SOUND_TROLLY_SETTLED = 180;
    static constexpr int SOUND_WRONG = 54;

    // Explicit, so a mixer can't turn into a controller unnoticed.
    explicit SoundController_Level3(platform::SoundMixer& mixer);

    static const CatalogueTable& table();
};

}  // namespace audio
