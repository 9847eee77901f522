// The bathroom's story up to the bath: the basket, the hurt duckling, the
// door and the cream, the duckling into the tub; after the soap and the
// bubbles (step3_soap.cpp), the hand shower and the dunk.

#include "activities/level3/step3_marshlet.hpp"

#include "activities/level3/level3_sounds.hpp"

namespace activities::level3 {

using S = audio::SoundController_Level3;
using platform::Clip;

namespace {
constexpr BubblePlace kByTheTub{460, 95, false};
constexpr BubblePlace kAtTheDoor{565, 87, false};
}  // namespace

// --- the basket -----------------------------------------------------------------------

void Step3_Marshlet::askBasketAway() {
    ask(H, N.h_basket2);
    to(N.pomsy1, N.ExpNormalbasket);
}

void Step3_Marshlet::pickInjuredDuck() {
    to(N.pomsy1, N.normal);
    ask(H, N.h_injuredduck);
}

void Step3_Marshlet::fingerClaps() {
    to(N.pomsy1, N.normal);
    setFigure(H, N.pomsy1);
    ask(H, N.askDoor);
}

// --- the door and the cream -------------------------------------------------------------

void Step3_Marshlet::openDoor() {
    playFrom(N.door, 2);
    playEffects(C.doorOpen);
}

void Step3_Marshlet::closeDoor() {
    playFrom(N.door, N.close);
    playEffects(C.doorClose);
}

void Step3_Marshlet::waitOutside() {
    // She is out: the door is the next tap, with no bubble to wait for.
    H.wish(N.clickDoor);
    pointHand(3);
}

void Step3_Marshlet::pickPomsyDropAtTub() {
    setFigure(H, N.pomsy2);
    to(N.pomsy2, N.ExpNormalCream);
    placeBubble(H, kAtTheDoor);
    on(N.hitDoor);
    ask(H, N.pomsyWithCream);
}

void Step3_Marshlet::askForDuck() {
    playFrom(N.door, N.close);
    playEffects(C.doorClose);
    to(N.pomsy1, N.ExpNormalCream);
    setFigure(H, N.pomsy1);
    placeBubble(H, kByTheTub);
    on(N.hitDuck);
    ask(H, N.askInjuredDuck);
}

void Step3_Marshlet::getFirstAid() {
    playEffects(C.duckSqueakTub);
    to(N.pomsy1, N.getFirstAid);
}

// The bathroom has no task-complete popup: the story goes straight on.
void Step3_Marshlet::callTaskUp() { pickDucks(); }

void Step3_Marshlet::pickDucks() {
    to(N.pomsy1, N.ExpNormalDuck);
    ask(H, N.injuredDuckInTub);
}

// --- after the soap: the mother blows bubbles ---------------------------------------------

void Step3_Marshlet::pomsyAskDuck() {
    stopSound(S::SOUND_LAUGH);
    to(N.pomsy1, N.normal);
    to(N.MDuck3, N.blowbubble);
}

void Step3_Marshlet::askHandShower() {
    to(N.pomsy1, N.normal);
    to(N.MDuck3, N.mudInWater);
    ask(H, N.handshower);
}

// --- the hand shower and the dunk -----------------------------------------------------------

void Step3_Marshlet::allCleanDucks() {
    removeDragObject();
    off(N.hitshowerduck);
    to(N.MDuck3, N.cleanDuck);
    to(N.ADuck3, N.cleanDuck);
    part(N.bubbleH).gotoAndStop(1);
    pointHand(1);
    ask(H, N.h_dunk);
    show(N.handshower);
    to(N.handshower, 1);
}

void Step3_Marshlet::cleanDucks() {
    to(N.MDuck3, N.cleanDuck);
    to(N.ADuck3, N.spongeL);
    to(N.BDuck3, N.spongeL);
    takeClk = true;
    playFrom(N.options, 2);
    chooseOpt = true;
    ask(H, N.sponge);
}

}  // namespace activities::level3
