// The food routines: the mother feeds one duckling, then the other, then is
// fed herself, each food with its three clips; the family eats together for
// three passes and the duckling jumps onto the toy elephant. The tomato is
// one laugh and the jump at once.

#include "activities/level3/step3_marshlet.hpp"
#include "activities/level3/level3_sounds.hpp"

namespace activities::level3 {

using S = audio::SoundController_Level3;

void Step3_Marshlet::startFood(const std::string& item) {
    to(N.MDuck3, "duck_" + item + "_food");
    to(N.ADuck3, N.cleanDuck);
    hide(N.BDuck3);
    if (item == N.p1 || item == N.p2) {
        to(N.pomsy1, N.goodDuckys);
    } else if (item == N.p3 || item == N.p6) {
        to(N.pomsy1, N.jumpClap);
        playEffects(C.clap);
    } else if (item == N.p5) {
        to(N.pomsy1, N.sad);
    }
}

// The number of the food in use, as its poses are named.
static std::string foodNumber(const std::string& item) { return item.size() == 2 ? item.substr(1) : item; }

void Step3_Marshlet::feedDuckling() {
    stopSound(S::SOUND_DUCKEAT);
    hide(N.ADuck3);
    to(N.ADuck3, N.normal);
    show(N.BDuck3);
    to(N.BDuck3, N.eatLoop);
    to(N.MDuck3, "feedADuck3_food" + foodNumber(dragLabel));
}

void Step3_Marshlet::feedMother() {
    stopSound(S::SOUND_DUCKEAT);
    show(N.ADuck3);
    to(N.ADuck3, N.eatLoop);
    show(N.BDuck3);
    to(N.MDuck3, "feedMummy_food" + foodNumber(dragLabel));
}

void Step3_Marshlet::familyEats() {
    stopSound(S::SOUND_DUCKEAT);
    to(N.MDuck3, N.eatLoop);
    allowPicks();
}

void Step3_Marshlet::Food_4_Activity_1() {
    stopSound(S::SOUND_DUCKEAT);
    playEffects(C.ducklaugh);
    playEffects(C.laugh);
    // The laughing poses give way to the jump in the same step.
    to(N.MDuck3, N.laughFive);
    to(N.ADuck3, N.laugh);
    show(N.BDuck3);
    to(N.BDuck3, N.laughTomato);
    to(N.pomsy1, N.laughHoldingHand);
    beginHappyPause();
    pomsyAskForFood();
}

void Step3_Marshlet::Food_4_Activity_2() {
    stopSound(S::SOUND_DUCKEAT);
    for (const StepName& d : {N.MDuck3, N.ADuck3, N.BDuck3}) to(d, N.cleanDuck);
    allowPicks();
    to(N.pomsy1, N.normal);
}

void Step3_Marshlet::pomsyAskForFood() {
    to(N.pomsy1, N.normal);
    show(N.ADuck3);
    show(N.BDuck3);
    to(N.ADuck3, N.jumpelephant);
    playEffects(C.duckFunny);
    to(N.BDuck3, N.cleanDuck);
    to(N.MDuck3, N.cleanDuck);
    allowPicks();
    takeClk = true;
}

}  // namespace activities::level3
