// The toy routines: the tub family swims off to the pond, the pond family
// plays with the toy the child let go there, and every scene ends with the
// family swimming back close to Pomsy, who then talks about first aid. The
// crab scares the mother and asks to be tapped away, which starts free play.

#include "activities/level3/step3_marshlet.hpp"
#include "activities/level3/level3_sounds.hpp"

namespace activities::level3 {

using S = audio::SoundController_Level3;
using platform::Clip;

void Step3_Marshlet::allToysCommonActivity() {
    allowPicks();
    for (const StepName& d : N.pondFamily) {
        show(d);
        to(d, N.cleanDuck);
    }
    for (const StepName& d : N.tubFamily) {
        hide(d);
        to(d, N.normal);
    }
}

void Step3_Marshlet::startToy(const std::string& item) {
    if (item == N.p1) {
        to(N.pomsy1, N.flatteringHands);
        playEffects(C.ducklaugh);
        playEffects(C.laugh);
        to(N.MDuck2, N.enjoyWhale);
        to(N.ADuck2, N.enjoyWhaleA);
        to(N.BDuck2, N.enjoyWhaleB);
        show(N.toy1);
        to(N.toy1_toy11, N.on);
        fountainOn = true;
        // The panel is put away for the rest of the level.
        Clip& panel = part(N.options);
        panel.visible = false;
        panel.alpha = 0;
        panel.x = -500;
        panel.mouseEnabled = false;
        panel.mouseChildren = false;
        panel.gotoAndPlay("optDisappear");
        return;
    }
    const bool lookOn = item == N.p2 || item == N.p4;
    if (item == N.p5) {
        to(N.pomsy1, N.duckShocked);
        playEffects(C.duckscream);
        off(N.toy5);
    } else {
        to(N.pomsy1, lookOn ? N.lookAtDucksActivities : N.lookDucksHappily);
    }
    to(N.MDuck2, "duck_" + item + "_toy");
    for (const StepName& d : {N.ADuck2, N.BDuck2}) {
        if (lookOn) to(d, N.cleanDuck);
        else hide(d);
    }
}

void Step3_Marshlet::Toy_1_Activity_2() {
    to(N.toy1_toy11, N.off);
    hide(N.toy1);
    swimBack();
}

void Step3_Marshlet::pondLaugh(const std::string& motherLabel, const std::string& toy) {
    if (!toy.empty()) show(toy);
    for (const StepName& d : N.pondFamily) show(d);
    playEffects(C.ducklaugh);
    to(N.MDuck2, motherLabel);
    to(N.ADuck2, N.laugh);
    to(N.BDuck2, N.laugh);
    beginHappyPause();
}

void Step3_Marshlet::Toy_4_Activity_3() {
    hide(N.toy4);
    swimBack();
}

void Step3_Marshlet::Toy_6_Activity_3() {
    hide(N.toy6);
    swimBack();
}

void Step3_Marshlet::clickCrab() {
    H.wish(N.crabClick);
    allowPicks();
    show(N.toy5);
    off(N.freeUserHit);
    to(N.pomsy1, N.normal);
    H.raiseBubble();
    H.startWaiting();
    canClickCrab = true;
}

void Step3_Marshlet::crabGone() {
    to(N.MDuck2, N.duckGoBack);
    to(N.pomsy1, N.lookDucksHappily);
}

void Step3_Marshlet::Toy_5_Activity_2() {
    allowPicks();
    swimBack();
}

void Step3_Marshlet::swimBack() {
    for (const StepName& d : N.pondFamily) {
        hide(d);
        to(d, N.normal);
    }
    for (std::size_t i = 0; i < N.tubFamily.size(); ++i) {
        show(N.tubFamily[i]);
        to(N.tubFamily[i], N.swimsClose[i]);
    }
    off(N.freeUserHit);
    tellAbtFirstAid();
}

void Step3_Marshlet::comeCloseMDuck3() { allowPicks(); }

}  // namespace activities::level3
