// Feeding and the mother's visit: the kitchen, the hungry duckling, the food
// panel, the bowl and the cup, the splashing, and Pomsy calling her mother
// in to plan a shopping trip.

#include "activities/level4/step4_marshlet.hpp"
#include "activities/level4/level4_sounds.hpp"
#include "shell/swc_class.hpp"

namespace activities::level4 {

using S = audio::SoundController_Level4;

void Step4_Marshlet::afterFoodThink() {
    stopSound(S::SOUND_EAT_PILLOW);
    to("pomsy", "normal");
    // The held "pomsyKitchen" bubble shows now.
    H.raiseBubble();
    H.startWaiting();
}

void Step4_Marshlet::duckFood() {
    to("pomsy", "ExpNormalFood");
    ask(H, N.putFood, {.fromRest = true});
}

void Step4_Marshlet::afterFoodActivity() {
    // The host remembers the food for the run.
    if (shell::SWCClass* h = host()) h->currentFoodColor = labelOf("tray/foodBox");
    on("pillowHit");
    to("pomsy", "normal");
    ask(H, N.fillBowl, {.fromRest = true});
    isSelected = false;
}

void Step4_Marshlet::afterFillBowl() {
    stopSound(S::SOUND_FOODPOUR);
    to("tray/foodBox", fBox);
    show("tray/foodBox");
    ask(H, N.food1, {.fromRest = true});
}

void Step4_Marshlet::clickDuck() {
    pointHand(12);
    to("MDuck3", "withSipper");
}

void Step4_Marshlet::ducksEnjoyDone() {
    to("MDuck3", "normal");
    to("ADuck3", "blank");
    to("BDuck3", "normal");
    playEffects("duckshout");
    to("ADuck4", "jumpwater");
    to("ADuck4/ducky/foodB", fBox);
    hide("foodB");
    to("pomsy", "lookwaterduck");
    playEffects("laugh");
    to("water3", 1);
}

void Step4_Marshlet::callMom() {
    to("pomsy", "normal");
    ask(H, N.callMom, {.fromRest = true});
}

void Step4_Marshlet::momComeIn() {
    to("pomsy", "normal");
    show("mom");
    to("mom", "comeIn");
}

void Step4_Marshlet::momPomsyTalk() {
    to("pomsy", "lookMom");
    to("mom", "whatHappened");
}

void Step4_Marshlet::wantToGoShopping() {
    to("pomsy", "shopping");
    to("mom", "normalLookAtPomsy");
}

void Step4_Marshlet::momGetBag() {
    to("pomsy", "lookMom");
    to("mom", "okGetBag");
}

void Step4_Marshlet::momGoOut() {
    to("pomsy", "hurray");
    to("mom", "normalLookAtPomsy");
}

void Step4_Marshlet::endlaughPomsy() {
    to("mom", "laugh");
    to("pomsy", "endLaugh");
    playEffects("laugh");
    playEffects("quack");
    for (const char* d : {"MDuck3", "ADuck4", "BDuck3"}) to(d, "quack");
    beginHappyPause();
}

}  // namespace activities::level4
