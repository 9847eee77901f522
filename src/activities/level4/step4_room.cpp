// The room: the knock at the door, drying the three ducks, the injured
// duckling's fall and old bandage, and, after the first aid, the pampering
// up to the duckling running about on the pillow.

#include "activities/level4/step4_marshlet.hpp"
#include "activities/level4/level4_sounds.hpp"

namespace activities::level4 {

using S = audio::SoundController_Level4;

void Step4_Marshlet::putDucksInBasketOne() {
    // The third drying pass: which duck was drying tells what comes next.
    stopSound(S::SOUND_HAIR_DRYER);
    stopSound(S::SOUND_SMALLDUCK_SQUEAK);
    if (H.is(N.placemammaduck1)) {
        to(N.pomsy, N.Expnormaldryer);
        to(N.MDuck1, N.normal);
    } else if (H.is(N.placechotaduck1)) {
        to(N.pomsy, N.Expnormaldryer);
        to(N.ADuck1, N.normal);
    } else if (H.is(N.giveInjDuck)) {
        to(N.pomsy, N.normal);
        to(N.BDuck1, N.falldown);
        show(N.dryer);
    } else {
        return;
    }
    ask(H, H.demand(), {.fromRest = true});
}

void Step4_Marshlet::giveFirstAidHint() {
    to(N.pomsy, N.ExpNormalDuckOne);
    ask(H, N.firstAidKit, {.fromRest = true});
}

void Step4_Marshlet::callTaskUp() {
    // No popup and no coins in this level: straight on.
    putInjDuck();
}

void Step4_Marshlet::putInjDuck() {
    to(N.pomsy, N.putDuckOnPillow);
    hide(N.tableCover);
    hide(N.pillow);
}

void Step4_Marshlet::putDucksOnPillowHint() {
    to(N.BDuck1, N.runherethere);
    show(N.tableCover);
    show(N.pillow);
    to(N.pomsy, N.pomsySmile);
    // The bubble for the kitchen waits until the duckling has eaten the pillow.
    H.wish(N.pomsyKitchen);
    on(N.basketHit);
    hush();
}

void Step4_Marshlet::afterLookAtInHint() {
    to(N.pomsy, N.Expnormaldryer);
    H.resumeWaiting();
}

void Step4_Marshlet::afterLookAtInHint1() {
    to(N.pomsy, N.normal);
    H.startWaiting();
}


}  // namespace activities::level4
