/*
 * Declares the sound ids that the rest of the level uses to name its sounds, and the catalogue
 * class that gives them meaning. The ids are compile-time constants, so the profile, the step, the
 * frame scripts and the table rows all share the same numbers. A new id needs a row in the table,
 * or a place in its silent list, to go with it.
 */
#pragma once
// The duck bath level's sounds. The six dance tunes of the music panel are
// effects, not tracks: each plays once through at the effects level.

#include "audio/catalogue_table.hpp"
#include "audio/sound_catalogue.hpp"

namespace audio {

class SoundController_Level2 : public SoundCatalogue {
public:
    // Tracks.
    static constexpr int MUSIC_INGAME1 = 0;

    // Effects.
    static constexpr int SOUND_WATCH = 0;
    // Held only while Pomsy's label fits: on each frame the step stops it unless the label
    // contains "tense" or "ExpTense" or is the one for her head in the hat.
    static constexpr int SOUND_TENSED = 1;
    static constexpr int SOUND_CRY = 2;
    static constexpr int SOUND_CLAP = 3;
    static constexpr int SOUND_LAUGH = 4;
    static constexpr int SOUND_SOB = 5;
    static constexpr int SOUND_CLICK = 6;
    static constexpr int SOUND_DROP = 7;
    static constexpr int SOUND_MOUSEOVER = 8;
    static constexpr int SOUND_SELECTION = 9;
    static constexpr int SOUND_POMSYTALK = 10;
    static constexpr int SOUND_DUSTBIN = 11;
    static constexpr int SOUND_BIGDUCK_SQUEAK = 12;
    static constexpr int SOUND_SHOCKED = 13;
    // The step stops this and SOUND_DUCKLING_CRY together, when a duck is carried or when the
    // ducks' figure leaves its "ExpQuack" labels, except while the dustbin shows the mother
    // climbing out.
    static constexpr int SOUND_DUCK_CRY = 14;
    static constexpr int SOUND_MUSIC_1 = 15;
    static constexpr int SOUND_MUSIC_2 = 16;
    static constexpr int SOUND_MUSIC_3 = 17;
    static constexpr int SOUND_MUSIC_4 = 18;
    static constexpr int SOUND_MUSIC_5 = 19;
    static constexpr int SOUND_MUSIC_6 = 20;
    static constexpr int SOUND_DUCK_LAUGH = 21;
    static constexpr int SOUND_DUCK_SQUEAK = 22;
    static constexpr int SOUND_DUCK_JUMP1 = 23;
    static constexpr int SOUND_DUCK_JUMP2 = 24;
    static constexpr int SOUND_DIAMONDS = 25;
    static constexpr int SOUND_TASKUP = 26;
    static constexpr int SOUND_DUCK_MIRROR = 27;
    static constexpr int SOUND_DUCKLING_CRY = 28;
    static constexpr int SOUND_POMSY_NO = 29;
    static constexpr int SOUND_APPEAR_PANEL = 30;
    static constexpr int SOUND_HAND_SHOWER_1 = 31;
    static constexpr int SOUND_DANCE_BG = 32;
    static constexpr int SOUND_DUCK_SPIT_WATER = 33;
    static constexpr int SOUND_DUSTBIN_OPEN = 34;
    static constexpr int SOUND_SMALLDUCKFUNNY = 35;
    static constexpr int SOUND_SOAPIN = 36;
    static constexpr int SOUND_SOAPOUT = 37;
    static constexpr int SOUND_MUMMADUCKQUACK = 38;
    static constexpr int SOUND_FALLINDUSTBIN = 39;
    static constexpr int SOUND_GOTDIAMONDS = 40;
    static constexpr int SOUND_WELLAUGH = 41;

    // Named by the level's code but without a sound: playing or stopping
    // them does nothing.
    static constexpr int SOUND_DISAPPEAR_PANEL = 42;
    // Needs a number of its own even without a sound, since a reused one would play or stop the
    // effect that owns it.
    static constexpr int SOUND_OUTINDUSTBIN = 43;

    explicit SoundController_Level2(platform::SoundMixer& mixer);

    // Static, so the constructor can call it before the base is built.
    static const CatalogueTable& table();
};

}  // namespace audio
