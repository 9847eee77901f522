// From the feeding to the end: the duckling's jump onto the toy elephant,
// Pomsy's talks, the elephant shower, the wet family on the shelf, the
// towels and the family back in the basket.

#include "activities/level3/step3_marshlet.hpp"
#include "activities/level3/level3_sounds.hpp"

namespace activities::level3 {

using S = audio::SoundController_Level3;

// Plays the closing scenes as short beats that other code calls one at a time; only pomsyNormal
// runs on directly into another, the shelf request. A beat puts figures into new poses and starts
// or stops sounds, and several then hand control to the child by asking a new demand on H. The
// last beat leaves the finish to the happy pause.
void Step3_Marshlet::duckOnElephant() {
    playEffects(C.laugh);
    to(N.pomsy1, N.laughelephantduck);
}

void Step3_Marshlet::afterPlayTalk() {
    to(N.ADuck3, N.jumpelephantdown);
    stopSound(S::SOUND_LAUGH);
    to(N.pomsy1, N.normal);
}

void Step3_Marshlet::pomsyAskForToy() {
    to(N.ADuck3, N.cleanDuck);
    ask(H, N.toy);
    takeClk = true;
    allowPicks();
    playFrom(N.options, 2);
}

void Step3_Marshlet::tellAbtFirstAid() {
    to(N.pomsy1, N.needFirstAid);
    stopSound(S::SOUND_LAUGH);
}

void Step3_Marshlet::askShower() {
    to(N.pomsy1, N.normal);
    ask(H, N.elephantShower);
}

void Step3_Marshlet::pomsyNormal() {
    to(N.pomsy1, N.normal);
    allowPicks();
    pomsyAskShelfDuck();
}

void Step3_Marshlet::pomsyAskShelfDuck() {
    to(N.pomsy1, N.normal);
    stopSound(S::SOUND_CLAP);
    setFigure(H, N.pomsy1);
    to(N.waterfall, 1);
    // The water and its children take no mouse input, so they can't catch presses meant for other
    // clips.
    if (platform::Clip* water = partIf(N.waterfall)) {
        water->mouseEnabled = false;
        water->mouseChildren = false;
    }
    pointHand(20);
    for (const StepName& d : {N.MDuck4, N.ADuck4, N.BDuck4}) to(d, N.wetDuck);
    ask(H, N.duckOnShelf);
}

void Step3_Marshlet::wetDucksPomsy() { to(N.pomsy1, N.waterFun); }

void Step3_Marshlet::wetDucks() {
    // afterWipe later returns these same three clips to normal.
    for (const StepName& d : {N.MDuck1, N.ADuck1, N.BDuck1}) to(d, N.wetDuckShelf);
    to(N.pomsy1, N.normal);
    ask(H, N.wipeAllDucks);
}

void Step3_Marshlet::afterWipe() {
    for (const StepName& d : {N.MDuck1, N.ADuck1, N.BDuck1}) to(d, N.normal);
    to(N.pomsy1, N.normal);
    stopSound(S::SOUND_CLAP);
    // Asks again for whatever H already demands, so this beat doesn't choose the next request
    // itself.
    ask(H, H.demand());
}

void Step3_Marshlet::endLaughDucksPomsy() {
    removeDragObject();
    to(N.basket, 2);
    // The ending is looked up by Pomsy's pose when the happy pause runs out: endLaugh leads to
    // H.calm() and finish(), so replacing this pose earlier would keep the step from finishing.
    to(N.pomsy1, N.endLaugh);
    stopSound(S::SOUND_CLAP);
    playEffects(C.laugh);
    playEffects(C.quack);
    beginHappyPause();
    H.wish(N.endLevel3);
}

}  // namespace activities::level3
