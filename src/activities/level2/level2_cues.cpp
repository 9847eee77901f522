// The duck bath's sound keys. Keys with a silent row, and keys without a
// row, play nothing.

#include "activities/level2/step2_marshlet.hpp"
#include "activities/level2/level2_sounds.hpp"

namespace activities::level2 {

using S = audio::SoundController_Level2;

SoundCueTable Step2_Marshlet::soundCueTable() {
    return withCues(heroineCues<S>(), {
        {"cry", playCue(S::SOUND_CRY)},
        {"drop", playCue(S::SOUND_DROP)},
        {"clap", playCue(S::SOUND_CLAP)},
        {"appear", playCue(S::SOUND_APPEAR_PANEL)},
        // A named id without a sound in this level's catalogue.
        {"disAppear", playCue(S::SOUND_DISAPPEAR_PANEL)},
        {"duckFly", silentCue()},
        {"no", silentCue()},
        {"duckentry", silentCue()},
        {"quack", playCue(S::SOUND_BIGDUCK_SQUEAK)},
        {"duckCry", playCue(S::SOUND_DUCK_CRY)},
        {"duckLaugh", playCue(S::SOUND_DUCK_LAUGH)},
        {"duckQuack", playCue(S::SOUND_DUCK_SQUEAK)},
        {"dustbinOpen", playCue(S::SOUND_DUSTBIN_OPEN)},
        {"shower", playCue(S::SOUND_HAND_SHOWER_1)},
        {"duckfunny", playCue(S::SOUND_SMALLDUCKFUNNY)},
        {"soapin", playCue(S::SOUND_SOAPIN)},
        {"soapout", playCue(S::SOUND_SOAPOUT)},
        {"pomsyNo", playCue(S::SOUND_POMSY_NO)},
        {"spitwater", playCue(S::SOUND_DUCK_SPIT_WATER)},
        {"mummaduckquack", playCue(S::SOUND_MUMMADUCKQUACK)},
        {"fallindustbin", playCue(S::SOUND_FALLINDUSTBIN)},
        {"outindustbin", playCue(S::SOUND_OUTINDUSTBIN)},
        {"dustbin", playCue(S::SOUND_DUSTBIN)},
        {"pomsyShocked", playCue(S::SOUND_SHOCKED)},
        // The dance tunes, one per button of the music panel.
        {"musicm1", playCue(S::SOUND_MUSIC_1)},
        {"musicm2", playCue(S::SOUND_MUSIC_2)},
        {"musicm3", playCue(S::SOUND_MUSIC_3)},
        {"musicm4", playCue(S::SOUND_MUSIC_4)},
        {"musicm5", playCue(S::SOUND_MUSIC_5)},
        {"musicm6", playCue(S::SOUND_MUSIC_6)},
        {"duckJump1", playCue(S::SOUND_DUCK_JUMP1)},
        {"duckJump2", playCue(S::SOUND_DUCK_JUMP2)},
        {"duckMirror", playCue(S::SOUND_DUCK_MIRROR)},
        {"ducklingCry", playCue(S::SOUND_DUCKLING_CRY)},
        // The disco before a tune was chosen plays none.
        {"music", silentCue()},
    });
}

}  // namespace activities::level2
