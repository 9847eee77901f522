/*
 * Numbers level 7's music and effects and declares the catalogue that plays them. Code names a
 * sound by these constants, as the profile does for the laugh and the hub does for its mood loops,
 * while the rows returned by table() map each number to a sound. Since clips also use some of the
 * raw numbers, the values are a fixed contract and not just a convenient sequence.
 */
#pragma once
// The pond-building level's sounds. Its clips name some ids by
// number (SOUND_ARROW 16, SOUND_POMSY_TALK 39, SOUND_GREAT_DAD 44,
// SOUND_LETS_BUILD_POND 45, SOUND_MOM_NEEDS_HELP 49); no id has slot 15, 38,
// 43, 47, 48 or 62 to 64.

#include "audio/catalogue_table.hpp"
#include "audio/sound_catalogue.hpp"

namespace audio {

// Tracks and effects are numbered separately, so MUSIC_INGAME7 and SOUND_WATCH can both be 0. An
// id therefore means something only together with the kind of sound it is used for.
class SoundController_Level7 : public SoundCatalogue {
public:
    // Tracks.
    static constexpr int MUSIC_INGAME7 = 0;

    // Effects.
    static constexpr int SOUND_WATCH = 0;
    static constexpr int SOUND_TENSED = 1;
    static constexpr int SOUND_SOB = 2;
    static constexpr int SOUND_CLAP = 3;
    // Last of the five mood ids, 0 to 4, whose rows are made together from a short list of names.
    // The profile also passes this one to levelSounds.
    static constexpr int SOUND_LAUGH = 4;
    static constexpr int SOUND_CLICK = 5;
    static constexpr int SOUND_LEVEL_UP = 6;
    static constexpr int SOUND_TUB_PLACED = 7;
    static constexpr int SOUND_DOOR_OPEN = 8;
    static constexpr int SOUND_DOOR_CLOSE = 9;
    static constexpr int SOUND_EAGLE = 10;
    static constexpr int SOUND_EAGLE_FLAP = 11;
    static constexpr int SOUND_DIG = 12;
    static constexpr int SOUND_DOOR_BELL = 13;
    static constexpr int SOUND_POMSY_APPEAR = 14;
    // The step from 14 to 16 is deliberate: closing the gap would make a clip that asks for 16
    // play the glow sound instead of the arrow.
    static constexpr int SOUND_ARROW = 16;
    static constexpr int SOUND_GLOW = 17;
    static constexpr int SOUND_DRILL_MACHINE = 18;
    static constexpr int SOUND_NUT_BOLD_FIX = 19;
    static constexpr int SOUND_GLUE = 20;
    static constexpr int SOUND_HAMMER = 21;
    static constexpr int SOUND_AIR_PRESS = 22;
    static constexpr int SOUND_MOBILE_RING = 23;
    static constexpr int SOUND_BIGDUCK_SQUEAK = 24;
    static constexpr int SOUND_SMALLDUCK_SQUEAK = 25;
    static constexpr int SOUND_STICK_MOVE = 26;
    static constexpr int SOUND_POMSY_YES_ENERGY = 27;
    static constexpr int SOUND_WATER_MOVEMENT = 28;
    static constexpr int SOUND_FINGER_CLAP = 29;
    static constexpr int SOUND_POMSY_EYE_BLINK = 30;
    static constexpr int SOUND_WATER_SPLASHED = 31;
    static constexpr int SOUND_DUCK_JUMPINWATER = 32;
    static constexpr int SOUND_DUCK_SWIM = 33;
    static constexpr int SOUND_BRISA_SCARED = 34;
    static constexpr int SOUND_OBJECT_PLACED = 35;
    static constexpr int SOUND_GATE_OPEN = 36;
    static constexpr int SOUND_HAND_SHOWER = 37;
    static constexpr int SOUND_POMSY_TALK = 39;
    static constexpr int SOUND_TWEEN = 40;
    static constexpr int SOUND_KNOCK = 41;
    static constexpr int SOUND_HURRAY = 42;
    static constexpr int SOUND_GREAT_DAD = 44;
    static constexpr int SOUND_LETS_BUILD_POND = 45;
    static constexpr int SOUND_SELECTION = 46;
    static constexpr int SOUND_MOM_NEEDS_HELP = 49;
    static constexpr int SOUND_DAD_LAUGH = 50;
    static constexpr int SOUND_BRISA_LAUGH = 51;
    static constexpr int SOUND_POMSY_SHOCKED = 52;
    static constexpr int SOUND_BRISA_HI_POMSY = 53;
    static constexpr int SOUND_BRISA_THANKU = 54;
    static constexpr int SOUND_BRISA_TENSE = 55;
    static constexpr int SOUND_BRISA_SOBBING = 56;
    static constexpr int SOUND_TASK_UP_APPEAR = 57;
    static constexpr int SOUND_CONTINUE_BUILDING = 58;
    static constexpr int SOUND_GOTDIAMONDS = 59;
    // Highest id in use. New effects should take a free number and leave the existing ones where
    // they are.
    static constexpr int SOUND_DIAMONDS = 60;
    static constexpr int SOUND_WELLAUGH = 61;

    explicit SoundController_Level7(platform::SoundMixer& mixer);

    // Static so that the constructor can call it before the object exists.
    static const CatalogueTable& table();
};

}  // namespace audio
