// The sound keys of level 8's activities (the duck house and bedtime): each key plays
// or stops one sound of the level's catalogue, or is listed silent.

#include "activities/level8/step10_marshlet.hpp"
#include "activities/level8/step12_marshlet.hpp"
#include "activities/level8/level8_sounds.hpp"

namespace activities::level8 {

using S = audio::SoundController_Level8;

// Maps each key to its action. Two keys can share a sound: pomsyTalk and dearGoNPlay both start
// SOUND_POMSY_TALK, so pomsyTalkStop ends it whichever of them began it. stopSob names only
// SOUND_SOB and does not stop Brisa's, SOUND_BRISASOBB. duckPositive and msgTone are keys of
// Step10Cues, so they keep a silent entry here instead of being left out.
SoundCueTable Step10_Marshlet::soundCueTable() {
    return {
        {"watch", playCue(S::SOUND_WATCH)},
        {"tense", playCue(S::SOUND_TENSED)},
        {"sob", playCue(S::SOUND_SOB)},
        {"stopSob", stopCue(S::SOUND_SOB)},
        {"tenseBrisa", playCue(S::SOUND_BRISATENSE)},
        {"sobBrisa", playCue(S::SOUND_BRISASOBB)},
        {"laugh", playCue(S::SOUND_LAUGH)},
        {"shortLaugh", playCue(S::SOUND_SHORT_LAUGH)},
        {"hurray", playCue(S::SOUND_HURRAY)},
        {"pomsyTalk", playCue(S::SOUND_POMSY_TALK)},
        {"dearGoNPlay", playCue(S::SOUND_POMSY_TALK)},
        {"pomsyTalkStop", stopCue(S::SOUND_POMSY_TALK)},
        {"pomsyOK", playCue(S::SOUND_OK_BYE)},
        {"kiss", playCue(S::SOUND_POMSY_KISS)},
        {"brisakiss", playCue(S::SOUND_BRISA_KISS)},
        {"brisaD2", playCue(S::SOUND_BRISA_BYE)},
        {"mobile", playCue(S::SOUND_MOBILERING)},
        {"appear", playCue(S::SOUND_APPEAR)},
        {"starAppear", playCue(S::SOUND_OPT_PANEL_OBJ_APPEAR)},
        {"smallDuck", playCue(S::SOUND_SMALLDUCK_SQUEAK)},
        {"bigDuck", playCue(S::SOUND_BIGDUCK_SQUEAK)},
        {"allDuckSqueak", playCue(S::SOUND_ALL_DUCK_SQUEAK)},
        {"duckDrink", playCue(S::SOUND_DUCK_DRINK)},
        {"duckEat", playCue(S::SOUND_DUCK_EAT)},
        {"paper", playCue(S::SOUND_PAPER_ROLL)},
        {"waterPour", playCue(S::SOUND_LIQUIDPOUR)},
        {"paur1", playCue(S::SOUND_POUR1_BOX)},
        {"paur2", playCue(S::SOUND_POUR2_BOX)},
        {"switch", playCue(S::SOUND_SWITCHON)},
        {"click", playCue(S::SOUND_CLICK)},
        {"drop", playCue(S::SOUND_DROP)},
        {"duckPositive", silentCue()},
        {"msgTone", silentCue()},
    };
}

// The arrow and the sewing machine each have a start and a stop key on the same sound, and a
// change of one sound must be made in both rows. glow and stopArrow are the two keys Step12Cues
// declares, so renaming either means renaming it there too. The click on picking up grass is
// absent because buildCases plays SOUND_CLICK directly.
SoundCueTable Step12_Marshlet::soundCueTable() {
    return {
        // A missed drop has no sound here.
        {"drop", silentCue()},
        {"glow", playCue(S::SOUND_GLOW)},
        {"arrow", playCue(S::SOUND_ARROW_SHOW)},
        {"stopArrow", stopCue(S::SOUND_ARROW_SHOW)},
        {"sewingMachine", playCue(S::SOUND_SEWING_MACHINE)},
        {"stopsewingMachine", stopCue(S::SOUND_SEWING_MACHINE)},
        {"thankU", playCue(S::SOUND_THANKU)},
    };
}

}  // namespace activities::level8
