/*
 * Declares the numbers by which level 8's code and clips ask for a sound, and the controller that
 * turns them into a catalogue. Tracks and effects are numbered apart, so 0 is both a track and an
 * effect. The effects are listed by name, not by value, so a new one needs a number checked
 * against the whole list.
 */
#pragma once
// Level 8's sounds. Its clips name SOUND_LAUGH 4, SOUND_POMSY_TALK 8 and
// SOUND_DUCK_EAT 11 by number; 5 is no id, and no id has a slot from 47 to 50.

#include "audio/catalogue_table.hpp"
#include "audio/sound_catalogue.hpp"

namespace audio {

class SoundController_Level8 : public SoundCatalogue {
public:
    // Tracks.
    static constexpr int MUSIC_INGAME8 = 0;
    static constexpr int MUSIC_INGAME8_2 = 1;

    // Effects.
    static constexpr int SOUND_ALL_DUCK_SQUEAK = 0;
    static constexpr int SOUND_APPEAR = 1;
    static constexpr int SOUND_ARROW_SHOW = 2;
    static constexpr int SOUND_BIGDUCK_SQUEAK = 3;
    static constexpr int SOUND_BRISALAHI = 6;
    static constexpr int SOUND_BRISALAUGH = 7;
    static constexpr int SOUND_BRISASOBB = 9;
    static constexpr int SOUND_BRISATENSE = 10;
    static constexpr int SOUND_BRISA_BYE = 12;
    static constexpr int SOUND_BRISA_HEY_DUCKY = 13;
    static constexpr int SOUND_BRISA_KISS = 14;
    static constexpr int SOUND_BUTTON_ON = 15;
    static constexpr int SOUND_CLAP = 16;
    static constexpr int SOUND_CLICK = 17;
    static constexpr int SOUND_DIAMONDS_ADDED = 18;
    static constexpr int SOUND_DROP = 19;
    static constexpr int SOUND_DUCK_DRINK = 20;
    // Out of step with its neighbours, 20 and 21; renumbering it to fit would break the clips that
    // pass 11.
    static constexpr int SOUND_DUCK_EAT = 11;
    static constexpr int SOUND_GLOW = 21;
    static constexpr int SOUND_GOTDIAMONDS = 22;
    static constexpr int SOUND_HURRAY = 23;
    static constexpr int SOUND_LAUGH = 4;
    static constexpr int SOUND_LEVEL_UP = 24;
    static constexpr int SOUND_LIQUIDPOUR = 25;
    static constexpr int SOUND_MOBILERING = 26;
    static constexpr int SOUND_OK_BYE = 27;
    static constexpr int SOUND_OPT_PANEL_OBJ_APPEAR = 28;
    static constexpr int SOUND_PAPER_ROLL = 29;
    static constexpr int SOUND_POMSY_KISS = 30;
    static constexpr int SOUND_POMSY_TALK = 8;
    static constexpr int SOUND_POMSY_YES_ENERGY = 31;
    static constexpr int SOUND_POUR1_BOX = 32;
    static constexpr int SOUND_POUR2_BOX = 33;
    static constexpr int SOUND_SELECTION = 34;
    static constexpr int SOUND_SEWING_MACHINE = 35;
    static constexpr int SOUND_SHORT_LAUGH = 36;
    static constexpr int SOUND_SMALLDUCK_SQUEAK = 37;
    static constexpr int SOUND_SOB = 38;
    // An id of its own for the sound that SOUND_HURRAY, 23, also names.
    static constexpr int SOUND_STEP3_POMSY_HURRAYHOUSE = 39;
    static constexpr int SOUND_STEP3_POMSY_YES = 40;
    static constexpr int SOUND_SWITCHON = 41;
    static constexpr int SOUND_TASK_UP_APPEAR = 42;
    static constexpr int SOUND_TENSED = 43;
    static constexpr int SOUND_THANKU = 44;
    static constexpr int SOUND_WATCH = 45;
    static constexpr int SOUND_WELLAUGH = 46;

    // Explicit, so a mixer is never turned into a controller by an implicit conversion.
    explicit SoundController_Level8(platform::SoundMixer& mixer);

    // Static because the constructor needs the table before the base class is built.
    static const CatalogueTable& table();
};

}  // namespace audio
