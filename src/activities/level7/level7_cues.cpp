// The sound keys of level 7's activities (the pond building): each key plays or
// stops one sound of the level's catalogue, or is listed silent.

#include "activities/level7/step8_marshlet.hpp"
#include "activities/level7/step9_marshlet.hpp"
#include "activities/level7/level7_sounds.hpp"

namespace activities::level7 {

using S = audio::SoundController_Level7;

// Several keys lead to one sound, and a stop row names the sound, not the key that began it.
// thankUDad, pomsyTalk and okayDad all play SOUND_POMSY_TALK, so stopPomsyTalk ends the talk
// whichever of the three started it; likewise stoptapWater ends what waterPipe began. Giving one
// of these keys a sound of its own therefore needs a look at its stop key too.
SoundCueTable Step8_Marshlet::soundCueTable() {
    // The silent rows at the end are still asked for: the clip scripts in level7_later_clips.cpp
    // send duckyy, duckPositive, eagleFlap and brisaD4, and Step8Cues declares gComeDone. Keep a
    // row when its sound goes, and watch near twins: eagleFlap is silent while eagleFlap2 plays
    // SOUND_EAGLE_FLAP.
    return {
        {"pick", playCue(S::SOUND_CLICK)},          {"tween", playCue(S::SOUND_TWEEN)},
        {"hurray", playCue(S::SOUND_HURRAY)},       {"knock", playCue(S::SOUND_KNOCK)},
        {"tubPlace", playCue(S::SOUND_TUB_PLACED)}, {"openDoor", playCue(S::SOUND_DOOR_OPEN)},
        {"closeDoor", playCue(S::SOUND_DOOR_CLOSE)}, {"eagle", playCue(S::SOUND_EAGLE)},
        {"eagleFlap2", playCue(S::SOUND_EAGLE_FLAP)}, {"doorBell", playCue(S::SOUND_DOOR_BELL)},
        {"appearSound", playCue(S::SOUND_POMSY_APPEAR)}, {"mobileRing", playCue(S::SOUND_MOBILE_RING)},
        {"bigDuck", playCue(S::SOUND_BIGDUCK_SQUEAK)}, {"smallDuck", playCue(S::SOUND_SMALLDUCK_SQUEAK)},
        {"yesEnergy", playCue(S::SOUND_POMSY_YES_ENERGY)}, {"greatDad", playCue(S::SOUND_GREAT_DAD)},
        {"thankUDad", playCue(S::SOUND_POMSY_TALK)}, {"letsBuildPond", playCue(S::SOUND_LETS_BUILD_POND)},
        {"momNeedsHelp", playCue(S::SOUND_MOM_NEEDS_HELP)}, {"dadLaugh", playCue(S::SOUND_DAD_LAUGH)},
        {"brisaLaugh", playCue(S::SOUND_BRISA_LAUGH)}, {"stopsmallDuck", stopCue(S::SOUND_SMALLDUCK_SQUEAK)},
        {"waterMovement", playCue(S::SOUND_WATER_MOVEMENT)}, {"Swim", playCue(S::SOUND_DUCK_SWIM)},
        {"fixNutbold", playCue(S::SOUND_NUT_BOLD_FIX)}, {"chutki", playCue(S::SOUND_FINGER_CLAP)},
        {"pomsyEyeblink", playCue(S::SOUND_POMSY_EYE_BLINK)}, {"pomsymoveStick", playCue(S::SOUND_STICK_MOVE)},
        {"brisaScared", playCue(S::SOUND_BRISA_SCARED)}, {"jumpInWater", playCue(S::SOUND_DUCK_JUMPINWATER)},
        {"waterSplashed", playCue(S::SOUND_WATER_SPLASHED)}, {"sob", playCue(S::SOUND_SOB)},
        {"stopSob", stopCue(S::SOUND_SOB)},          {"watch", playCue(S::SOUND_WATCH)},
        {"click", playCue(S::SOUND_CLICK)},          {"laugh", playCue(S::SOUND_LAUGH)},
        {"stopLaugh", stopCue(S::SOUND_LAUGH)},      {"tense", playCue(S::SOUND_TENSED)},
        {"clap", playCue(S::SOUND_CLAP)},            {"stopClap", stopCue(S::SOUND_CLAP)},
        {"pomsyShock", playCue(S::SOUND_POMSY_SHOCKED)}, {"dig", playCue(S::SOUND_DIG)},
        {"bigDuckSqueak", playCue(S::SOUND_BIGDUCK_SQUEAK)}, {"smallDuckSqueak", playCue(S::SOUND_SMALLDUCK_SQUEAK)},
        {"gateOpen", playCue(S::SOUND_GATE_OPEN)},   {"waterPipe", playCue(S::SOUND_HAND_SHOWER)},
        {"pomsyTalk", playCue(S::SOUND_POMSY_TALK)}, {"stopPomsyTalk", stopCue(S::SOUND_POMSY_TALK)},
        {"stoptapWater", stopCue(S::SOUND_HAND_SHOWER)}, {"okayDad", playCue(S::SOUND_POMSY_TALK)},
        {"tenseBrisa", playCue(S::SOUND_BRISA_TENSE)}, {"stoptenseBrisa", stopCue(S::SOUND_BRISA_TENSE)},
        {"sobBrisa", playCue(S::SOUND_BRISA_SOBBING)}, {"stopsobBrisa", stopCue(S::SOUND_BRISA_SOBBING)},
        {"continueBuilding", playCue(S::SOUND_CONTINUE_BUILDING)}, {"brisaHiPomsy", playCue(S::SOUND_BRISA_HI_POMSY)},
        {"brisaThankU", playCue(S::SOUND_BRISA_THANKU)},
        {"stopCry", silentCue()}, {"gComeDone", silentCue()}, {"duckPositive", silentCue()}, {"duckyy", silentCue()},
        {"eagleFlap", silentCue()}, {"brisaD3", silentCue()}, {"brisaD4", silentCue()}, {"brisaWow", silentCue()},
    };
}

// Every key that Step9Cues declares needs its row here, spelled the same, capitals included; the
// table also carries keys that Step9Cues does not declare, such as hammer and glue. The drill,
// glow and arrow sounds each have a stop row beside the play row, so whoever starts one of them by
// key can end it by key. pick and click share SOUND_CLICK, as they do in the hub's table, and
// airPress sounds while its counterpart airRelease is listed silent.
SoundCueTable Step9_Marshlet::soundCueTable() {
    return {{"placed", playCue(S::SOUND_OBJECT_PLACED)},      {"drillMachine", playCue(S::SOUND_DRILL_MACHINE)},
        // A missed drop has no sound here.
        {"drop", silentCue()},
            {"stopdrillMachine", stopCue(S::SOUND_DRILL_MACHINE)}, {"airPress", playCue(S::SOUND_AIR_PRESS)},
            {"hammer", playCue(S::SOUND_HAMMER)},             {"glow", playCue(S::SOUND_GLOW)},
            {"glue", playCue(S::SOUND_GLUE)},                 {"stopGlow", stopCue(S::SOUND_GLOW)},
            {"click", playCue(S::SOUND_CLICK)},               {"pick", playCue(S::SOUND_CLICK)},
            {"arrow", playCue(S::SOUND_ARROW)},               {"stopArrow", stopCue(S::SOUND_ARROW)},
            {"correctObject", silentCue()},                   {"airRelease", silentCue()}};
}

}  // namespace activities::level7
