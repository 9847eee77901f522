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
    to(N.pomsy, N.normal);
    // The held "pomsyKitchen" bubble shows now.
    H.raiseBubble();
    H.startWaiting();
}

void Step4_Marshlet::duckFood() {
    to(N.pomsy, N.ExpNormalFood);
    ask(H, N.putFood, {.fromRest = true});
}

void Step4_Marshlet::afterFoodActivity() {
    // The host remembers the food for the run.
    if (shell::SWCClass* h = host()) h->currentFoodColor = labelOf(N.tray_foodBox);
    on(N.pillowHit);
    to(N.pomsy, N.normal);
    ask(H, N.fillBowl, {.fromRest = true});
    isSelected = false;
}

void Step4_Marshlet::afterFillBowl() {
    stopSound(S::SOUND_FOODPOUR);
    to(N.tray_foodBox, fBox);
    show(N.tray_foodBox);
    ask(H, N.food1, {.fromRest = true});
}

void Step4_Marshlet::clickDuck() {
    pointHand(12);
    to(N.MDuck3, N.withSipper);
}

void Step4_Marshlet::ducksEnjoyDone() {
    to(N.MDuck3, N.normal);
    to(N.ADuck3, N.blank);
    to(N.BDuck3, N.normal);
    playEffects(C.duckshout);
    to(N.ADuck4, N.jumpwater);
    to(N.ADuck4_ducky_foodB, fBox);
    hide(N.foodB);
    to(N.pomsy, N.lookwaterduck);
    playEffects(C.laugh);
    to(N.water3, 1);
}

void Step4_Marshlet::callMom() {
    to(N.pomsy, N.normal);
    ask(H, N.callMom, {.fromRest = true});
}

void Step4_Marshlet::momComeIn() {
    to(N.pomsy, N.normal);
    show(N.mom);
    to(N.mom, N.comeIn);
}

void Step4_Marshlet::momPomsyTalk() {
    to(N.pomsy, N.lookMom);
    to(N.mom, N.whatHappened);
}

void Step4_Marshlet::wantToGoShopping() {
    to(N.pomsy, N.shopping);
    to(N.mom, N.normalLookAtPomsy);
}

void Step4_Marshlet::momGetBag() {
    to(N.pomsy, N.lookMom);
    to(N.mom, N.okGetBag);
}

void Step4_Marshlet::momGoOut() {
    to(N.pomsy, N.hurray);
    to(N.mom, N.normalLookAtPomsy);
}

void Step4_Marshlet::endlaughPomsy() {
    to(N.mom, N.laugh);
    to(N.pomsy, N.endLaugh);
    playEffects(C.laugh);
    playEffects(C.quack);
    for (const StepName& d : {N.MDuck3, N.ADuck4, N.BDuck3}) to(d, N.quack);
    beginHappyPause();
}

}  // namespace activities::level4
