// The level's sound keys. "duckrun" is listed and plays nothing; a key
// without a row plays nothing either.

#include "activities/level4/step4_marshlet.hpp"
#include "activities/level4/level4_sounds.hpp"

namespace activities::level4 {

using S = audio::SoundController_Level4;

// Joins the level's own rows to the heroine's shared cues. Several keys lead to one sound:
// smallDuck and smallDuckSqueak start the same squeak, so stopsmallDuck ends it whichever key
// began it. Near-equal keys can differ, though: cry and duckCry are separate sounds and stopCry
// ends only the first, while appear plays the panel's sound and appearSound another. Only the
// squeak, the cry and the clap have stop keys among these rows; the knock, the duck's cry, the
// pillow eating and the duck's eating are stopped by id in the tap cases, so changing the sound
// behind those keys means changing it there too.
SoundCueTable Step4_Marshlet::soundCueTable() {
    return withCues(heroineCues<S>(), {
        {"smallDuck", playCue(S::SOUND_SMALLDUCK_SQUEAK)},
        {"stopsmallDuck", stopCue(S::SOUND_SMALLDUCK_SQUEAK)},
        {"appearSound", playCue(S::SOUND_APPEAR)},
        {"pick", playCue(S::SOUND_CLICK)},
        {"cry", playCue(S::SOUND_CRY)},
        {"drop", playCue(S::SOUND_DROP)},
        {"stopCry", stopCue(S::SOUND_CRY)},
        {"clap", playCue(S::SOUND_CLAP)},
        {"stopClap", stopCue(S::SOUND_CLAP)},
        {"glow", playCue(S::SOUND_GLOW)},
        {"smallDuckSqueak", playCue(S::SOUND_SMALLDUCK_SQUEAK)},
        {"hairDryer", playCue(S::SOUND_HAIR_DRYER)},
        {"knock", playCue(S::SOUND_KNOCK_ANIM)},
        {"glowOpt", playCue(S::SOUND_GLOW)},
        {"appear", playCue(S::SOUND_APPEAR_PANEL)},
        {"disAppear", playCue(S::SOUND_DISAPPEAR_PANEL)},
        {"hurray", playCue(S::SOUND_HURRAY)},
        {"pomsyCallMom", playCue(S::SOUND_POMSY_CALL_MOM)},
        {"quack", playCue(S::SOUND_BIGDUCK_SQUEAK)},
        {"fingerClap", playCue(S::SOUND_FINGER_CLAP)},
        {"duckshout", playCue(S::SOUND_DUCKSHOUT)},
        {"duckCry", playCue(S::SOUND_DUCK_CRY)},
        {"shock", playCue(S::SOUND_SHOCK)},
        {"removebandage", playCue(S::SOUND_REMOVEBANDAGE)},
        {"dooropen", playCue(S::SOUND_DOOROPEN)},
        {"doorclose", playCue(S::SOUND_DOORCLOSE)},
        {"smallduckfunny", playCue(S::SOUND_SMALLDUCK)},
        {"mummaduckfunny", playCue(S::SOUND_MUMMADUCK)},
        {"creamdrop", playCue(S::SOUND_CREAMDROP)},
        {"scissor", playCue(S::SOUND_SCISSOR)},
        {"injuredduck", playCue(S::SOUND_INJUREDDUCK)},
        {"duckrun", silentCue()},
        {"duckeat", playCue(S::SOUND_DUCKEAT)},
        {"foodpour", playCue(S::SOUND_FOODPOUR)},
        {"ducksip", playCue(S::SOUND_SIP)},
        {"watersplash", playCue(S::SOUND_WATERSPLASH)},
        {"ducklaugh", playCue(S::SOUND_ALL_SQUEAK)},
        {"popup", playCue(S::SOUND_POPUP)},
        {"eatpillow", playCue(S::SOUND_EAT_PILLOW)},
        {"levelupduck", playCue(S::SOUND_LEVELUPDUCK)},
        {"spendduck", playCue(S::SOUND_SPEND_DUCK_TOYS)},
        {"coinsAdded", playCue(S::SOUND_DIAMONDS)},
        {"taskUp", playCue(S::SOUND_TASKUP)},
        {"MomLetMeGetBag", playCue(S::SOUND_MOM_LET_ME_GET_BAG)},
        {"MomWhatHappened", playCue(S::SOUND_MOM_YES_POMSY_WHAT_HAPPENED)},
        {"MomLetsGo", playCue(S::SOUND_MOM_SWEETIE_LETS_GO)},
    });
}

}  // namespace activities::level4
