// The garden's sound keys. Keys with a silent row, and keys without a row,
// play nothing.

#include "activities/level1/step1_marshlet.hpp"
#include "activities/level1/level1_sounds.hpp"

namespace activities::level1 {

using S = audio::SoundController_Level1;

// Step1_Marshlet plays sounds by key, and the key resolves here to an id of the level's sound
// catalogue. Code that stops a sound uses the id instead: dropping Pomsy on the rocker calls
// stopSound with SOUND_SEASAW to end the loop that the seasaw key began, so that key and id must
// stay paired.
SoundCueTable Step1_Marshlet::soundCueTable() {
    // heroineCues supplies the shared rows for this level's ids, and the list adds the garden's
    // own. A key need not match the id it plays: catlaugh plays SOUND_CAT_WATCH, and duckentry,
    // used when the bunny pulls the string again, plays SOUND_ALLDUCK_SQUEAK, while the
    // AllDucksSqueak key is silent. duckPositive, hurray and duckScream lead to ids the catalogue
    // lists under silentEffects.
    return withCues(heroineCues<S>(), {
        {"no", playCue(S::SOUND_NO)},
        {"drop", playCue(S::SOUND_DROP)},
        {"clap", playCue(S::SOUND_CLAP)},
        {"buttonClick", playCue(S::SOUND_CLICK)},
        {"glow", playCue(S::SOUND_GLOW)},
        {"shocked", playCue(S::SOUND_SHOCKED)},
        {"videoGameBg", playCue(S::SOUND_VIDEOGAME)},
        {"rocker", playCue(S::SOUND_ROCKER)},
        {"trampo", playCue(S::SOUND_TRAMPO)},
        {"mudJump", playCue(S::SOUND_MUD_JUMP)},
        {"seasaw", playCue(S::SOUND_SEASAW)},
        {"canonAirPress", playCue(S::SOUND_CANON_AIR_PRESS)},
        {"appear", playCue(S::SOUND_APPEAR_PANEL)},
        {"disAppear", playCue(S::SOUND_DISAPPEAR_PANEL)},
        {"drink", playCue(S::SOUND_JUICE_DRINK)},
        {"eat", playCue(S::SOUND_EAT)},
        {"lolly", playCue(S::SOUND_LOLLYPOP)},
        {"pomsyNo", playCue(S::SOUND_POMSY_NO)},
        {"pomsyKiss", playCue(S::SOUND_POMSY_KISS)},
        {"tensebunny", playCue(S::SOUND_BUNNY_TENSE)},
        {"watchcat", playCue(S::SOUND_CAT_WATCH)},
        {"tensecat", playCue(S::SOUND_CAT_TENSE)},
        {"pomsyKidBike", playCue(S::SOUND_POMSY_KIDBIKE)},
        {"catAngry", playCue(S::SOUND_CAT_ANGRY)},
        {"wow", playCue(S::SOUND_WOW)},
        {"bunnysob", playCue(S::SOUND_BUNNYSOB)},
        {"star", playCue(S::SOUND_SPARKLES)},
        {"jump", playCue(S::SOUND_JUMP)},
        {"bunnyshock", playCue(S::SOUND_BUNNYSHOCK)},
        {"duckentry", playCue(S::SOUND_ALLDUCK_SQUEAK)},
        {"catlaugh", playCue(S::SOUND_CAT_WATCH)},
        {"bunnylaugh", playCue(S::SOUND_BUNNYLAUGH)},
        {"pomsyGrrr", playCue(S::SOUND_POMSY_GRRR)},
        {"pomsyScared", playCue(S::SOUND_POMSY_SCRARED)},
        {"duckPamper", playCue(S::SOUND_DUCK_PAMPER)},
        {"hungry", playCue(S::SOUND_STOMACH)},
        // Named ids without a sound in this level's catalogue.
        {"duckPositive", playCue(S::SOUND_DUCK_POSITIVE)},
        {"hurray", playCue(S::SOUND_HURRAY)},
        {"duckScream", playCue(S::SOUND_DUCK_SCREAM)},
        // Rows that play nothing; "watchbunny" makes the bunny's first
        // impatience step silent.
        {"duckNegative", silentCue()},
        {"canonAirRelease", silentCue()},
        {"watchbunny", silentCue()},
        {"bunnysob1", silentCue()},
        {"allduck", silentCue()},
        {"AllDucksSqueak", silentCue()},
    });
}

}  // namespace activities::level1
