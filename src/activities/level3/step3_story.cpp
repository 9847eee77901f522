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
    to("pomsy1", "ExpNormalbasket");
}

void Step3_Marshlet::pickInjuredDuck() {
    to("pomsy1", "normal");
    ask(H, N.h_injuredduck);
}

void Step3_Marshlet::fingerClaps() {
    to("pomsy1", "normal");
    setFigure(H, "pomsy1");
    ask(H, N.askDoor);
}

// --- the door and the cream -------------------------------------------------------------

void Step3_Marshlet::openDoor() {
    playFrom("door", 2);
    playEffects("doorOpen");
}

void Step3_Marshlet::closeDoor() {
    playFrom("door", "close");
    playEffects("doorClose");
}

void Step3_Marshlet::waitOutside() {
    // She is out: the door is the next tap, with no bubble to wait for.
    H.wish(N.clickDoor);
    pointHand(3);
}

void Step3_Marshlet::pickPomsyDropAtTub() {
    setFigure(H, "pomsy2");
    to("pomsy2", "ExpNormalCream");
    placeBubble(H, kAtTheDoor);
    on("hitDoor");
    ask(H, N.pomsyWithCream);
}

void Step3_Marshlet::askForDuck() {
    playFrom("door", "close");
    playEffects("doorClose");
    to("pomsy1", "ExpNormalCream");
    setFigure(H, "pomsy1");
    placeBubble(H, kByTheTub);
    on("hitDuck");
    ask(H, N.askInjuredDuck);
}

void Step3_Marshlet::getFirstAid() {
    playEffects("duckSqueakTub");
    to("pomsy1", "getFirstAid");
}

// The bathroom has no task-complete popup: the story goes straight on.
void Step3_Marshlet::callTaskUp() { pickDucks(); }

void Step3_Marshlet::pickDucks() {
    to("pomsy1", "ExpNormalDuck");
    ask(H, N.injuredDuckInTub);
}

// --- after the soap: the mother blows bubbles ---------------------------------------------

void Step3_Marshlet::pomsyAskDuck() {
    stopSound(S::SOUND_LAUGH);
    to("pomsy1", "normal");
    to("MDuck3", "blowbubble");
}

void Step3_Marshlet::askHandShower() {
    to("pomsy1", "normal");
    to("MDuck3", "mudInWater");
    ask(H, N.handshower);
}

// --- the hand shower and the dunk -----------------------------------------------------------

void Step3_Marshlet::allCleanDucks() {
    removeDragObject();
    off("hitshowerduck");
    to("MDuck3", "cleanDuck");
    to("ADuck3", "cleanDuck");
    part("bubbleH").gotoAndStop(1);
    pointHand(1);
    ask(H, N.h_dunk);
    show("handshower");
    to("handshower", 1);
}

void Step3_Marshlet::cleanDucks() {
    to("MDuck3", "cleanDuck");
    to("ADuck3", "spongeL");
    to("BDuck3", "spongeL");
    takeClk = true;
    playFrom("options", 2);
    chooseOpt = true;
    ask(H, N.sponge);
}

}  // namespace activities::level3
