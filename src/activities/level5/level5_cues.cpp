// The sound keys of level 5's activities (the pet shop): each key plays or
// stops one sound of the level's catalogue, or is listed silent.

#include "activities/level5/step5_marshlet.hpp"
#include "activities/level5/step11_marshlet.hpp"
#include "activities/level5/step6_marshlet.hpp"
#include "activities/level5/level5_sounds.hpp"

namespace activities::level5 {

using S = audio::SoundController_Level5;

// Builds the three tables that turn an activity's sound keys into actions on the one catalogue S.
// The hub's and the rack's rows are joined with the heroine's common cues, while the counter's
// table stands alone. A key has its meaning only within its activity: rightClick and smallDuck
// sound at the hub but are silent at the rack. The activities' code names its keys through
// Step5Cues, Step11Cues and Step6Cues, so a key added there needs a row here or among the common
// cues.
SoundCueTable Step5_Marshlet::soundCueTable() {
    // Step5Cues also names click, laugh, pomsyTalkStop and stopLaugh, which have no row in this
    // list and so depend on heroineCues. Two keys may share one sound: smallDuck and
    // smallDuckSqueak both play SOUND_SMALLDUCK_SQUEAK.
    return withCues(heroineCues<S>(), {
        {"cart", playCue(S::SOUND_CARTMOVE)},
        {"tkPerm", playCue(S::SOUND_LET_ME)},
        {"doneShop", playCue(S::SOUND_POMSY_SHOPDONE)},
        {"duckGive", playCue(S::SOUND_MOM_THANKU)},
        {"chain", playCue(S::SOUND_CHAIN)},
        {"smallDuckSqueak", playCue(S::SOUND_SMALLDUCK_SQUEAK)},
        {"rightClick", playCue(S::SOUND_RIGHT_CLICK)},
        {"smallDuck", playCue(S::SOUND_SMALLDUCK_SQUEAK)},
        {"momLaugh", playCue(S::SOUND_MOM_LAUGH)},
        {"pomsyAhh", playCue(S::SOUND_POMSY_AH)},
        {"bigDuck", playCue(S::SOUND_BIGDUCK_SQUEAK)},
        {"no", playCue(S::SOUND_NO)},
        {"trollyappear", playCue(S::SOUND_TROLLY_APPEAR)},
        {"stopCry", stopCue(S::SOUND_CRY)},
        {"appearSound", playCue(S::SOUND_APPEAR)},
        {"duckPositive", playCue(S::SOUND_DUCK_POSITIVE)},
        {"buttonClick", playCue(S::SOUND_CLICK)},
        {"glow", playCue(S::SOUND_GLOW)},
        {"shocked", playCue(S::SOUND_SHOCKED)},
        {"wait", silentCue()},
        {"shpkLaugh", playCue(S::SOUND_SHPK_LAUGH)},
        {"shpkBye", playCue(S::SOUND_SHPK_BYE)},
        {"mom1", playCue(S::SOUND_MOM1)},
        {"mom2", playCue(S::SOUND_MOM2)},
        {"mom4", playCue(S::SOUND_MOM4)},
        {"goHome", playCue(S::SOUND_MOM_GOHOME)},
        {"ohDuck", playCue(S::SOUND_STEP1_POMSY_OHDUCK)},
        {"soCute", playCue(S::SOUND_STEP1_POMSY_SOCUTE)},
        {"scared", playCue(S::SOUND_STEP1_POMSY_SCARED)},
        {"byeDuck", playCue(S::SOUND_STEP1_POMSY_BYEDUCK)},
        {"cantTake", playCue(S::SOUND_STEP1_POMSY_CANTTAKE)},
        {"illbuy", playCue(S::SOUND_STEP1_POMSY_ILLBUY)},
        {"playDuck", playCue(S::SOUND_STEP1_POMSY_PLAYDUCK)},
        {"thankmom", playCue(S::SOUND_STEP1_POMSY_THANKSMOM)},
        {"wow1more", playCue(S::SOUND_WOW1MORE)},
        {"hurray", playCue(S::SOUND_HURRAY)},
        {"alongWith", playCue(S::SOUND_KEEPU_ALONG)},
        {"slidedoor", playCue(S::SOUND_SLIDE_DOOR)},
        {"ring", playCue(S::SOUND_RING)},
        {"callmom", playCue(S::SOUND_POMSY_CALL_MOM)},
        {"allduck", playCue(S::SOUND_ALLDUCK)},
        {"allDuckLaugh", playCue(S::SOUND_ALL_DUCK_LAUGH)},
        {"taskUp", playCue(S::SOUND_TASK_UP)},
        {"coinsAdded", playCue(S::SOUND_DIAMONDS)},
        {"MomHoneyHaveToTakeCall", playCue(S::SOUND_HONEY_HAVE_TO_TAKE_CALL)},
        {"MomEnjoyShoppingTalk", playCue(S::SOUND_YOU_GO_AND_ENJOY_SHOPPING)},
        {"MomDontWorry", playCue(S::SOUND_MOM_DONT_WORRY)},
        {"MomIamSure", playCue(S::SOUND_MOM_I_AM_SURE)},
        {"shopThankU", playCue(S::SOUND_SHOP_THANK_U)},
    });
}

// Here click, laugh and stopLaugh are the keys of Step11Cues that rest on heroineCues, so dropping
// the common cues would leave them without a row.
SoundCueTable Step11_Marshlet::soundCueTable() {
    // clap and stopclap must keep naming the same sound, or the stop would miss what the start
    // began. objectPurchase reuses SOUND_CLICK under a key of its own, so its sound can change
    // without touching click.
    return withCues(heroineCues<S>(), {
        // A good put in the trolley right and the ducklings' quacks have no
        // sound at the rack.
        {"rightClick", silentCue()},
        {"smallDuck", silentCue()},
        {"shocked", playCue(S::SOUND_SHOCKED)},
        {"objectPurchase", playCue(S::SOUND_CLICK)},
        {"no", playCue(S::SOUND_NO)},
        {"stopCry", stopCue(S::SOUND_CRY)},
        {"clap", playCue(S::SOUND_CLAP)},
        {"stopclap", stopCue(S::SOUND_CLAP)},
        {"duckPositive", playCue(S::SOUND_DUCK_POSITIVE)},
        {"duckfunny1", playCue(S::SOUND_DUCKFUNNY1)},
        {"duckfunny2", playCue(S::SOUND_DUCKFUNNY2)},
        {"duckfunny3", playCue(S::SOUND_DUCKFUNNY3)},
        {"hurray", playCue(S::SOUND_HURRAY)},
        {"funnyfly", playCue(S::SOUND_FUNNYFLY)},
        {"sparkles", playCue(S::SOUND_SPARKLES_1)},
    });
}

SoundCueTable Step6_Marshlet::soundCueTable() {
    // Without heroineCues even click needs its own row here. arrow and stopArrow are a pair on
    // SOUND_ARROW_SHOW and have to change together.
    return {
        {"click", playCue(S::SOUND_CLICK)},
        // The scanner's laser has no sound here.
        {"laserScan", silentCue()},
        {"doller", playCue(S::SOUND_DOLLER_SND)},
        {"scanComplete", playCue(S::SOUND_SCAN_COMPLETE)},
        {"cardSwipe", playCue(S::SOUND_CARD_SWIPE)},
        {"arrow", playCue(S::SOUND_ARROW_SHOW)},
        {"stopArrow", stopCue(S::SOUND_ARROW_SHOW)},
    };
}

}  // namespace activities::level5
