// The food routines: the mother feeds one duckling, then the other, then is
// fed herself, each food with its three clips; the family eats together for
// three passes and the duckling jumps onto the toy elephant. The tomato is
// one laugh and the jump at once.

#include "activities/level3/step3_marshlet.hpp"
#include "activities/level3/level3_sounds.hpp"

namespace activities::level3 {

using S = audio::SoundController_Level3;

void Step3_Marshlet::startFood(const std::string& item) {
    to("MDuck3", "duck_" + item + "_food");
    to("ADuck3", "cleanDuck");
    hide("BDuck3");
    if (item == N.p1 || item == N.p2) {
        to("pomsy1", "goodDuckys");
    } else if (item == N.p3 || item == N.p6) {
        to("pomsy1", "jumpClap");
        playEffects("clap");
    } else if (item == N.p5) {
        to("pomsy1", "sad");
    }
}

// The number of the food in use, as its poses are named.
static std::string foodNumber(const std::string& item) { return item.size() == 2 ? item.substr(1) : item; }

void Step3_Marshlet::feedDuckling() {
    stopSound(S::SOUND_DUCKEAT);
    hide("ADuck3");
    to("ADuck3", "normal");
    show("BDuck3");
    to("BDuck3", "eatLoop");
    to("MDuck3", "feedADuck3_food" + foodNumber(dragLabel));
}

void Step3_Marshlet::feedMother() {
    stopSound(S::SOUND_DUCKEAT);
    show("ADuck3");
    to("ADuck3", "eatLoop");
    show("BDuck3");
    to("MDuck3", "feedMummy_food" + foodNumber(dragLabel));
}

void Step3_Marshlet::familyEats() {
    stopSound(S::SOUND_DUCKEAT);
    to("MDuck3", "eatLoop");
    allowPicks();
}

void Step3_Marshlet::Food_4_Activity_1() {
    stopSound(S::SOUND_DUCKEAT);
    playEffects("ducklaugh");
    playEffects("laugh");
    // The laughing poses give way to the jump in the same step.
    to("MDuck3", "laughFive");
    to("ADuck3", "laugh");
    show("BDuck3");
    to("BDuck3", "laughTomato");
    to("pomsy1", "laughHoldingHand");
    beginHappyPause();
    pomsyAskForFood();
}

void Step3_Marshlet::Food_4_Activity_2() {
    stopSound(S::SOUND_DUCKEAT);
    for (const char* d : {"MDuck3", "ADuck3", "BDuck3"}) to(d, "cleanDuck");
    allowPicks();
    to("pomsy1", "normal");
}

void Step3_Marshlet::pomsyAskForFood() {
    to("pomsy1", "normal");
    show("ADuck3");
    show("BDuck3");
    to("ADuck3", "jumpelephant");
    playEffects("duckFunny");
    to("BDuck3", "cleanDuck");
    to("MDuck3", "cleanDuck");
    allowPicks();
    takeClk = true;
}

}  // namespace activities::level3
