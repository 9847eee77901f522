// From the feeding to the end: the duckling's jump onto the toy elephant,
// Pomsy's talks, the elephant shower, the wet family on the shelf, the
// towels and the family back in the basket.

#include "activities/level3/step3_marshlet.hpp"
#include "activities/level3/level3_sounds.hpp"

namespace activities::level3 {

using S = audio::SoundController_Level3;

void Step3_Marshlet::duckOnElephant() {
    playEffects("laugh");
    to("pomsy1", "laughelephantduck");
}

void Step3_Marshlet::afterPlayTalk() {
    to("ADuck3", "jumpelephantdown");
    stopSound(S::SOUND_LAUGH);
    to("pomsy1", "normal");
}

void Step3_Marshlet::pomsyAskForToy() {
    to("ADuck3", "cleanDuck");
    ask(H, N.toy);
    takeClk = true;
    allowPicks();
    playFrom("options", 2);
}

void Step3_Marshlet::tellAbtFirstAid() {
    to("pomsy1", "needFirstAid");
    stopSound(S::SOUND_LAUGH);
}

void Step3_Marshlet::askShower() {
    to("pomsy1", "normal");
    ask(H, N.elephantShower);
}

void Step3_Marshlet::pomsyNormal() {
    to("pomsy1", "normal");
    allowPicks();
    pomsyAskShelfDuck();
}

void Step3_Marshlet::pomsyAskShelfDuck() {
    to("pomsy1", "normal");
    stopSound(S::SOUND_CLAP);
    setFigure(H, "pomsy1");
    to("waterfall", 1);
    if (platform::Clip* water = partIf("waterfall")) {
        water->mouseEnabled = false;
        water->mouseChildren = false;
    }
    pointHand(20);
    for (const char* d : {"MDuck4", "ADuck4", "BDuck4"}) to(d, "wetDuck");
    ask(H, N.duckOnShelf);
}

void Step3_Marshlet::wetDucksPomsy() { to("pomsy1", "waterFun"); }

void Step3_Marshlet::wetDucks() {
    for (const char* d : {"MDuck1", "ADuck1", "BDuck1"}) to(d, "wetDuckShelf");
    to("pomsy1", "normal");
    ask(H, N.wipeAllDucks);
}

void Step3_Marshlet::afterWipe() {
    for (const char* d : {"MDuck1", "ADuck1", "BDuck1"}) to(d, "normal");
    to("pomsy1", "normal");
    stopSound(S::SOUND_CLAP);
    ask(H, H.demand());
}

void Step3_Marshlet::endLaughDucksPomsy() {
    removeDragObject();
    to("basket", 2);
    to("pomsy1", "endLaugh");
    stopSound(S::SOUND_CLAP);
    playEffects("laugh");
    playEffects("quack");
    beginHappyPause();
    H.wish(N.endLevel3);
}

}  // namespace activities::level3
