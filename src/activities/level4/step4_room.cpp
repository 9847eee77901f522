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
        to("pomsy", "Expnormaldryer");
        to("MDuck1", "normal");
    } else if (H.is(N.placechotaduck1)) {
        to("pomsy", "Expnormaldryer");
        to("ADuck1", "normal");
    } else if (H.is(N.giveInjDuck)) {
        to("pomsy", "normal");
        to("BDuck1", "falldown");
        show("dryer");
    } else {
        return;
    }
    ask(H, H.demand(), {.fromRest = true});
}

void Step4_Marshlet::giveFirstAidHint() {
    to("pomsy", "ExpNormalDuckOne");
    ask(H, N.firstAidKit, {.fromRest = true});
}

void Step4_Marshlet::callTaskUp() {
    // No popup and no coins in this level: straight on.
    putInjDuck();
}

void Step4_Marshlet::putInjDuck() {
    to("pomsy", "putDuckOnPillow");
    hide("tableCover");
    hide("pillow");
}

void Step4_Marshlet::putDucksOnPillowHint() {
    to("BDuck1", "runherethere");
    show("tableCover");
    show("pillow");
    to("pomsy", "pomsySmile");
    // The bubble for the kitchen waits until the duckling has eaten the pillow.
    H.wish(N.pomsyKitchen);
    on("basketHit");
    hush();
}

void Step4_Marshlet::afterLookAtInHint() {
    to("pomsy", "Expnormaldryer");
    H.resumeWaiting();
}

void Step4_Marshlet::afterLookAtInHint1() {
    to("pomsy", "normal");
    H.startWaiting();
}

void Step4_Marshlet::afterPamper() { to("pomsy", "removeBandage"); }

}  // namespace activities::level4
