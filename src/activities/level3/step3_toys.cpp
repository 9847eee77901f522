// The toy routines: the tub family swims off to the pond, the pond family
// plays with the toy the child let go there, and every scene ends with the
// family swimming back close to Pomsy, who then talks about first aid. The
// crab scares the mother and asks to be tapped away, which starts free play.

#include "activities/level3/step3_marshlet.hpp"
#include "activities/level3/level3_sounds.hpp"

namespace activities::level3 {

using S = audio::SoundController_Level3;
using platform::Clip;

namespace {
const char* const kPond[] = {"MDuck2", "ADuck2", "BDuck2"};
const char* const kTub[] = {"MDuck3", "ADuck3", "BDuck3"};
}  // namespace

void Step3_Marshlet::allToysCommonActivity() {
    allowPicks();
    for (const char* d : kPond) {
        show(d);
        to(d, "cleanDuck");
    }
    for (const char* d : kTub) {
        hide(d);
        to(d, "normal");
    }
}

void Step3_Marshlet::startToy(const std::string& item) {
    if (item == N.p1) {
        to("pomsy1", "flatteringHands");
        playEffects("ducklaugh");
        playEffects("laugh");
        to("MDuck2", "enjoyWhale");
        to("ADuck2", "enjoyWhaleA");
        to("BDuck2", "enjoyWhaleB");
        show("toy1");
        to("toy1/toy11", "on");
        fountainOn = true;
        // The panel is put away for the rest of the level.
        Clip& panel = part("options");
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
        to("pomsy1", "duckShocked");
        playEffects("duckscream");
        off("toy5");
    } else {
        to("pomsy1", lookOn ? "lookAtDucksActivities" : "lookDucksHappily");
    }
    to("MDuck2", "duck_" + item + "_toy");
    for (const char* d : {"ADuck2", "BDuck2"}) {
        if (lookOn) to(d, "cleanDuck");
        else hide(d);
    }
}

void Step3_Marshlet::Toy_1_Activity_2() {
    to("toy1/toy11", "off");
    hide("toy1");
    swimBack();
}

void Step3_Marshlet::pondLaugh(const std::string& motherLabel, const std::string& toy) {
    if (!toy.empty()) show(toy);
    for (const char* d : kPond) show(d);
    playEffects("ducklaugh");
    to("MDuck2", motherLabel);
    to("ADuck2", "laugh");
    to("BDuck2", "laugh");
    beginHappyPause();
}

void Step3_Marshlet::Toy_4_Activity_3() {
    hide("toy4");
    swimBack();
}

void Step3_Marshlet::Toy_6_Activity_3() {
    hide("toy6");
    swimBack();
}

void Step3_Marshlet::clickCrab() {
    H.wish(N.crabClick);
    allowPicks();
    show("toy5");
    off("freeUserHit");
    to("pomsy1", "normal");
    H.raiseBubble();
    H.startWaiting();
    canClickCrab = true;
}

void Step3_Marshlet::crabGone() {
    to("MDuck2", "duckGoBack");
    to("pomsy1", "lookDucksHappily");
}

void Step3_Marshlet::Toy_5_Activity_2() {
    allowPicks();
    swimBack();
}

void Step3_Marshlet::swimBack() {
    for (const char* d : kPond) {
        hide(d);
        to(d, "normal");
    }
    const char* const close[] = {"comeClose", "comeCloseA", "comeCloseB"};
    for (int i = 0; i < 3; ++i) {
        show(kTub[i]);
        to(kTub[i], close[i]);
    }
    off("freeUserHit");
    tellAbtFirstAid();
}

void Step3_Marshlet::comeCloseMDuck3() { allowPicks(); }

}  // namespace activities::level3
