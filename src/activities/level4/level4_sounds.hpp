/*
 * Numbers the level's music and effects and declares the catalogue that gives those numbers their
 * sounds. Tracks and effects are counted apart, each from 0, so MUSIC_INGAME4 and SOUND_WATCH
 * share a value and an id means something only together with its kind. The step, its clip scripts
 * and the level's profile pass the ids on, and table() says what each one plays.
 */
#pragma once
// The first-aid and feeding level's sounds.

#include "audio/catalogue_table.hpp"
#include "audio/sound_catalogue.hpp"

namespace audio {

// The ids are public constants of the class, so templates that take the class as their argument,
// such as heroineRows, can read them by name.
class SoundController_Level4 : public SoundCatalogue {
public:
    // Tracks.
    static constexpr int MUSIC_INGAME4 = 0;

    // Effects.
    static constexpr int SOUND_WATCH = 0;
    static constexpr int SOUND_TENSED = 1;
    static constexpr int SOUND_CRY = 2;
    // Used in three places: the profile's level sounds, Pomsy's clap poses, and the loops stopped
    // before the level-complete jingle.
    static constexpr int SOUND_CLAP = 3;
    static constexpr int SOUND_LAUGH = 4;
    static constexpr int SOUND_SOB = 5;
    static constexpr int SOUND_CLICK = 6;
    static constexpr int SOUND_DROP = 7;
    static constexpr int SOUND_LEVELUP = 8;
    static constexpr int SOUND_SELECTION = 9;
    static constexpr int SOUND_POMSYTALK = 10;
    static constexpr int SOUND_SHOCK = 11;
    static constexpr int SOUND_DUCKSHOUT = 12;
    static constexpr int SOUND_REMOVEBANDAGE = 13;
    static constexpr int SOUND_DOOROPEN = 14;
    static constexpr int SOUND_DOORCLOSE = 15;
    static constexpr int SOUND_APPEAR = 16;
    static constexpr int SOUND_SMALLDUCK = 17;
    static constexpr int SOUND_MUMMADUCK = 18;
    static constexpr int SOUND_CREAMDROP = 19;
    static constexpr int SOUND_SCISSOR = 20;
    static constexpr int SOUND_INJUREDDUCK = 21;
    static constexpr int SOUND_DUCKEAT = 22;
    static constexpr int SOUND_FOODPOUR = 23;
    static constexpr int SOUND_SIP = 24;
    static constexpr int SOUND_WATERSPLASH = 25;
    static constexpr int SOUND_BIGDUCK_SQUEAK = 26;
    static constexpr int SOUND_SMALLDUCK_SQUEAK = 27;
    static constexpr int SOUND_POPUP = 28;
    static constexpr int SOUND_EATPILLOW = 29;
    static constexpr int SOUND_LEVELUPDUCK = 30;
    static constexpr int SOUND_GLOW = 31;
    static constexpr int SOUND_DUCK_CRY = 32;
    static constexpr int SOUND_HURRAY = 33;
    static constexpr int SOUND_DIAMONDS = 34;
    static constexpr int SOUND_TASKUP = 35;
    // A separate sound from SOUND_EATPILLOW, which is 29; this is the one afterFoodThink() stops.
    static constexpr int SOUND_EAT_PILLOW = 36;
    static constexpr int SOUND_ALL_SQUEAK = 37;
    static constexpr int SOUND_MOM_LET_ME_GET_BAG = 38;
    static constexpr int SOUND_MOM_YES_POMSY_WHAT_HAPPENED = 39;
    static constexpr int SOUND_MOM_SWEETIE_LETS_GO = 40;
    static constexpr int SOUND_KNOCK_ANIM = 41;
    static constexpr int SOUND_FINGER_CLAP = 42;
    static constexpr int SOUND_APPEAR_PANEL = 43;
    static constexpr int SOUND_HAIR_DRYER = 44;
    static constexpr int SOUND_POMSY_CALL_MOM = 45;
    static constexpr int SOUND_GOTDIAMONDS = 46;
    static constexpr int SOUND_WELLAUGH = 47;

    // Named by the level's code but without a sound: playing or stopping
    // them does nothing.
    static constexpr int SOUND_DISAPPEAR_PANEL = 48;
    // A cue of the level names it; it has no sound either.
    static constexpr int SOUND_SPEND_DUCK_TOYS = 49;

    // Being explicit, it keeps a mixer from turning into a catalogue unnoticed.
    explicit SoundController_Level4(platform::SoundMixer& mixer);

    // Static, because the constructor needs the table before the object exists.
    static const CatalogueTable& table();
};

}  // namespace audio
