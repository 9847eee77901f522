// The sound keys of level 9's activities (the backyard and the swimming lesson): each key plays
// or stops one sound of the level's catalogue, or is listed silent.

#include "activities/level9/step13_marshlet.hpp"
#include "activities/level9/step14_marshlet.hpp"
#include "activities/level9/step15_marshlet.hpp"
#include "activities/level9/level9_sounds.hpp"

namespace activities::level9 {

using S = audio::SoundController_Level9;

// Built as key and action pairs, so several keys may lead to one sound. Six keys start
// SOUND_POMSY_TALK here, and because they share it, the single key pomsyTalkStop ends the talk
// whichever of them began it. The laugh, the sob and the small duck's squeak have stop keys of
// their own. The keys buttonOn and pomsyKnock also share a sound, so changing that sound in one
// row parts the two. A key named in Step13Cues needs a row here.
SoundCueTable Step13_Marshlet::soundCueTable() {
    return {
        // A missed drop has no sound here.
        {"drop", silentCue()},
        {"switch", playCue(S::SOUND_SWITCHON)},
        {"appear", playCue(S::SOUND_APPEAR)},
        {"knock", playCue(S::SOUND_KNOCK_ANIM)},
        // All of Pomsy's lines play the one looping talk sound.
        {"gmduck", playCue(S::SOUND_POMSY_TALK)},
        {"gmdad", playCue(S::SOUND_POMSY_TALK)},
        {"thanku", playCue(S::SOUND_POMSY_TALK)},
        {"letsGoOutSide", playCue(S::SOUND_POMSY_TALK)},
        {"talk", playCue(S::SOUND_POMSY_TALK)},
        {"pomsyTalk", playCue(S::SOUND_POMSY_TALK)},
        {"pomsyTalkStop", stopCue(S::SOUND_POMSY_TALK)},
        {"smallDuck", playCue(S::SOUND_SMALLDUCK_SQUEAK)},
        {"stopsmallDuck", stopCue(S::SOUND_SMALLDUCK_SQUEAK)},
        {"bigDuck", playCue(S::SOUND_BIGDUCK_SQUEAK)},
        {"laugh", playCue(S::SOUND_LAUGH)},
        {"stopLaugh", stopCue(S::SOUND_LAUGH)},
        {"dad1", playCue(S::SOUND_DAD1)},
        {"dad2", playCue(S::SOUND_DAD2)},
        {"click", playCue(S::SOUND_CLICK)},
        {"watch", playCue(S::SOUND_WATCH)},
        {"tense", playCue(S::SOUND_TENSED)},
        {"sob", playCue(S::SOUND_SOB)},
        {"stopSob", stopCue(S::SOUND_SOB)},
        {"clap", playCue(S::SOUND_CLAP)},
        {"duckPositive", playCue(S::SOUND_DUCK_POSITIVE)},
        {"glow", playCue(S::SOUND_GLOW)},
        {"circlePopup", playCue(S::SOUND_CIRCLE_POPUP)},
        {"buttonOn", playCue(S::SOUND_BUTTON_ON)},
        {"pomsyKnock", playCue(S::SOUND_BUTTON_ON)},
    };
}

// The same key can act differently from the morning's table: appear is silent here but plays
// there, while drop plays here and is silent there, so rows must not be copied across unchecked.
// Five keys start Pomsy's talk and pomsyTalkStop ends it for all five. The tap water and the arrow
// have stop keys as well; laugh and sob have none in this table, although the morning's table has
// them.
SoundCueTable Step14_Marshlet::soundCueTable() {
    return {
        // The bubbles' coming up has no sound in the backyard.
        {"appear", silentCue()},
        {"click", playCue(S::SOUND_CLICK)},
        {"drop", playCue(S::SOUND_DROP)},
        {"watch", playCue(S::SOUND_WATCH)},
        {"tense", playCue(S::SOUND_TENSED)},
        {"sob", playCue(S::SOUND_SOB)},
        {"laugh", playCue(S::SOUND_LAUGH)},
        {"clap", playCue(S::SOUND_CLAP)},
        {"hurray", playCue(S::SOUND_HURRAY)},
        {"wowSnd", playCue(S::SOUND_WOW)},
        {"no", playCue(S::SOUND_NO)},
        {"fingerClap", playCue(S::SOUND_FINGER_CLAP)},
        // All of Pomsy's lines play the one looping talk sound.
        {"pomsyTalk", playCue(S::SOUND_POMSY_TALK)},
        {"ohDuckling", playCue(S::SOUND_POMSY_TALK)},
        {"muddy", playCue(S::SOUND_POMSY_TALK)},
        {"thankudad", playCue(S::SOUND_POMSY_TALK)},
        {"okDad", playCue(S::SOUND_POMSY_TALK)},
        {"pomsyTalkStop", stopCue(S::SOUND_POMSY_TALK)},
        {"dadLaugh", playCue(S::SOUND_DAD_LAUGH)},
        {"dadSurprise", playCue(S::SOUND_DAD_SURPRISE)},
        {"dadLeavingOffice", playCue(S::SOUND_DAD_LEAVING_OFFICE)},
        {"byepomsy", playCue(S::SOUND_BYEPOMSY)},
        {"openDoor", playCue(S::SOUND_DOOR_OPEN)},
        {"closeDoor", playCue(S::SOUND_DOOR_CLOSE)},
        {"smallDuck", playCue(S::SOUND_SMALLDUCK_SQUEAK)},
        {"bigDuck", playCue(S::SOUND_BIGDUCK_SQUEAK)},
        {"allDuckSqueak", playCue(S::SOUND_ALL_DUCK_SQUEAK)},
        {"duckNegative", playCue(S::SOUND_DUCK_NEGATIVE)},
        {"duckJump", playCue(S::SOUND_DUCK_JUMP)},
        {"duckShake", playCue(S::SOUND_DUCK_SHAKE)},
        {"Swim", playCue(S::SOUND_DUCK_SWIM)},
        {"splash", playCue(S::SOUND_WATER_SPLASHED)},
        {"waterMovement", playCue(S::SOUND_WATER_MOVEMENT)},
        {"tapWater", playCue(S::SOUND_HAND_SHOWER)},
        {"stoptapWater", stopCue(S::SOUND_HAND_SHOWER)},
        {"arrow", playCue(S::SOUND_ARROW)},
        {"stopArrow", stopCue(S::SOUND_ARROW)},
        {"sparkles", playCue(S::SOUND_SPARKLES)},
        {"objectAppear", playCue(S::SOUND_OPT_PANEL_OBJ_APPEAR)},
    };
}

// Gives each of the two paddle keys its own sound. A row whose key is not in Step15Cues is not
// thereby unused: that struct holds only the keys the activity plays by name, and paddle1 is the
// one among these five. Removing paddle2, glow or click therefore needs a look at the clips' frame
// scripts too.
SoundCueTable Step15_Marshlet::soundCueTable() {
    return {
        // A missed drop has no sound here.
        {"drop", silentCue()},
        {"paddle1", playCue(S::SOUND_PADDLE1)},
        {"paddle2", playCue(S::SOUND_PADDLE2)},
        {"glow", playCue(S::SOUND_GLOW)},
        {"click", playCue(S::SOUND_CLICK)},
    };
}

}  // namespace activities::level9
