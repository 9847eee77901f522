// The bathroom's sound keys. Keys with a silent row, and keys without a row,
// play nothing; some keys share one sound.

#include "activities/level3/step3_marshlet.hpp"
#include "activities/level3/level3_sounds.hpp"

namespace activities::level3 {

using S = audio::SoundController_Level3;

// Builds the table that turns a sound key from the bathroom's story into something to do with a
// sound number. The list here is joined to the heroine's shared cues, which heroineCues fills in
// for this level by taking its sound class as the template argument. A key passes through two
// tables before anything is heard: this one gives a number, and SoundController_Level3::table()
// gives that number a clip or lists it as silent. For example, "quack" gives SOUND_BIGDUCK_SQUEAK,
// number 24, whose row names BigDuckSqueak_Level3.
SoundCueTable Step3_Marshlet::soundCueTable() {
    // Keys are matched by their exact text, so near twins must not be merged: "appear" plays the
    // panel sound, while "appearSound" leads to a number listed as silent. A key can be quiet in
    // two ways: "injuredduckquack" has a silent cue here, while "focus" has a play cue whose
    // number has no clip. The stop rows must name the same number as their play rows. This matters
    // most for "cry", whose clip loops and is ended by "stopCry".
    return withCues(heroineCues<S>(), {
        {"hurray", playCue(S::SOUND_HURRAY)},
        {"trollyappear", playCue(S::SOUND_TROLLY_APPEAR)},
        {"trollySettle", playCue(S::SOUND_TROLLY_SETTLED)},
        {"popupClose", playCue(S::SOUND_POPUP_CLOSE)},
        {"no", playCue(S::SOUND_NO)},
        {"wrong", playCue(S::SOUND_WRONG)},
        {"focus", playCue(S::SOUND_FOCUS)},
        {"rightClick", playCue(S::SOUND_RIGHT_CLICK)},
        {"appearSound", playCue(S::SOUND_APPEAR)},
        {"shake", playCue(S::SOUND_SHAKE)},
        {"cry", playCue(S::SOUND_CRY)},
        {"drop", playCue(S::SOUND_DROP)},
        {"stopCry", stopCue(S::SOUND_CRY)},
        {"clap", playCue(S::SOUND_CLAP)},
        {"correctObject", playCue(S::SOUND_OBJECTRIGHT)},
        {"swirl", playCue(S::SOUND_SWIRL)},
        {"pick", playCue(S::SOUND_CLICK)},
        {"tapWater", playCue(S::SOUND_TAP_WATER)},
        {"appear", playCue(S::SOUND_APPEAR_PANEL)},
        {"disAppear", playCue(S::SOUND_DISAPPEAR_PANEL)},
        {"bubbleAppear", playCue(S::SOUND_BUBBLE_APPEAR)},
        {"bubbleBlast", playCue(S::SOUND_BUBBLE_BLAST)},
        {"elephShower", playCue(S::SOUND_HANDSHOWER)},
        {"brush", playCue(S::SOUND_BRUSH)},
        {"fingerClap", playCue(S::SOUND_FINGER_CLAP)},
        {"babyShocked", playCue(S::SOUND_SHOCKED)},
        {"doorOpen", playCue(S::SOUND_DOOR_OPEN)},
        {"doorClose", playCue(S::SOUND_DOOR_CLOSE)},
        {"quack", playCue(S::SOUND_BIGDUCK_SQUEAK)},
        {"waterSplashOnMumma", playCue(S::SOUND_WATER_SPLASH_MUMMA)},
        {"lolly", playCue(S::SOUND_LOLLYPOP)},
        {"sparkles", playCue(S::SOUND_SPARKLES)},
        {"soapDropInWater", playCue(S::SOUND_SOAP_DROP_IN_WATER)},
        {"shocked", playCue(S::SOUND_SHOCKED)},
        {"injuredduckquack", silentCue()},
        {"injuredduckquackCry", playCue(S::SOUND_INJURED_DUCK_IN_WATER)},
        {"stopInjuredduckquackCry", stopCue(S::SOUND_INJURED_DUCK_IN_WATER)},
        {"handshower", playCue(S::SOUND_HANDSHOWER)},
        {"splash", playCue(S::SOUND_SPLASH)},
        {"mummafunny", playCue(S::SOUND_MUMMAFUNNY)},
        {"duckeat", playCue(S::SOUND_DUCKEAT)},
        {"duckfunny1", playCue(S::SOUND_DUCKFUNNY1)},
        {"duckfunny2", playCue(S::SOUND_DUCKFUNNY2)},
        {"duckscream", playCue(S::SOUND_DUCKSCREAM)},
        {"ducklaugh", playCue(S::SOUND_DUCKLAUGH)},
        {"popup", playCue(S::SOUND_POPUP)},
        {"spendduck", playCue(S::SOUND_SPEND_DUCK_TOYS)},
        {"duckflap", playCue(S::SOUND_DUCKFLAP)},
        {"fountain", playCue(S::SOUND_FOUNTAIN)},
        {"coinsAdded", playCue(S::SOUND_DIAMONDS)},
        {"taskUp", playCue(S::SOUND_TASK_UP)},
        {"bubblesAppear", playCue(S::SOUND_BUBBLE_APPEAR)},
        {"duckSqueakTub", playCue(S::SOUND_DUCK_SQUEAK_TUB)},
        {"duckFunny", playCue(S::SOUND_DUCK_FUNNY)},
        {"eatFood", playCue(S::SOUND_EAT_FOOD)},
        {"eatCandy", playCue(S::SOUND_EAT_CANDY)},
    });
}

}  // namespace activities::level3
