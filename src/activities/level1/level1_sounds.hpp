/*
 * Numbers the level's music tracks and sound effects, and declares the catalogue class that
 * carries those numbers. Tracks and effects count separately, both from 0, so the number alone
 * does not tell them apart: the step passes track ids to playMusic and effect ids to playSound and
 * stopSound. The ids are compile-time constants, so the step and its clips can name them without
 * holding a controller.
 */
#pragma once
// The garden level's sounds.

#include "audio/catalogue_table.hpp"
#include "audio/sound_catalogue.hpp"

namespace audio {

class SoundController_Level1 : public SoundCatalogue {
public:
    // Tracks.
    static constexpr int MUSIC_INGAME1 = 0;
    // Started when Pomsy's laugh over the game has made its passes; MUSIC_INGAME1 comes back when
    // she plays on under the label "continueGameFood".
    static constexpr int MUSIC_INGAME1_A = 1;

    // Effects.
    static constexpr int SOUND_WATCH = 0;
    static constexpr int SOUND_TENSED = 1;
    static constexpr int SOUND_CLAP = 2;
    static constexpr int SOUND_LAUGH = 3;
    static constexpr int SOUND_SOB = 4;
    static constexpr int SOUND_CLICK = 5;
    static constexpr int SOUND_DROP = 6;
    static constexpr int SOUND_SELECTION = 7;
    static constexpr int SOUND_POMSYTALK = 8;
    static constexpr int SOUND_BUNNYSOB = 9;
    static constexpr int SOUND_JUMP = 10;
    static constexpr int SOUND_BUNNYLAUGH = 11;
    static constexpr int SOUND_BUNNYSHOCK = 12;
    // Spans the cheering after the bunny's first shot: jumpHappily starts it and katyAskBallTwo
    // stops it before the next demand.
    static constexpr int SOUND_CATLAUGH = 13;
    static constexpr int SOUND_GLOW = 14;
    static constexpr int SOUND_SHOCKED = 15;
    static constexpr int SOUND_NO = 16;
    static constexpr int SOUND_POMSY_GRRR = 17;
    static constexpr int SOUND_POMSY_SCRARED = 18;
    static constexpr int SOUND_DUCK_PAMPER = 19;
    static constexpr int SOUND_DIAMONDS = 20;
    static constexpr int SOUND_STOMACH = 21;
    static constexpr int SOUND_ALLDUCK_SQUEAK = 22;
    static constexpr int SOUND_POMSY_KISS = 23;
    static constexpr int SOUND_WOW = 24;
    static constexpr int SOUND_VIDEOGAME = 25;
    static constexpr int SOUND_ROCKER = 26;
    static constexpr int SOUND_TRAMPO = 27;
    static constexpr int SOUND_SEASAW = 28;
    static constexpr int SOUND_MUD_JUMP = 29;
    static constexpr int SOUND_CANON_AIR_PRESS = 30;
    static constexpr int SOUND_JUICE_DRINK = 31;
    static constexpr int SOUND_EAT = 32;
    static constexpr int SOUND_LOLLYPOP = 33;
    static constexpr int SOUND_POMSY_NO = 34;
    // The pets' channel loops 35 to 38 where Pomsy's loops 0 and 1, so stopping her moods by id
    // leaves theirs alone.
    static constexpr int SOUND_CAT_WATCH = 35;
    static constexpr int SOUND_CAT_TENSE = 36;
    static constexpr int SOUND_BUNNY_WATCH = 37;
    static constexpr int SOUND_BUNNY_TENSE = 38;
    static constexpr int SOUND_APPEAR_PANEL = 39;
    static constexpr int SOUND_DISAPPEAR_PANEL = 40;
    static constexpr int SOUND_SPEND_DUCK_TOYS = 41;
    static constexpr int SOUND_POMSY_KIDBIKE = 42;
    static constexpr int SOUND_CAT_ANGRY = 43;
    static constexpr int SOUND_SPARKLES = 44;
    static constexpr int SOUND_GOTDIAMONDS = 45;
    static constexpr int SOUND_WELLAUGH = 46;

    // Named by the level's code but without a sound: playing or stopping
    // them does nothing.
    static constexpr int SOUND_DUCK_POSITIVE = 47;
    static constexpr int SOUND_HURRAY = 48;
    static constexpr int SOUND_DUCK_SCREAM = 49;

    explicit SoundController_Level1(platform::SoundMixer& mixer);

    // Static, so the table can be read before a controller or a mixer exists.
    static const CatalogueTable& table();
};

}  // namespace audio
