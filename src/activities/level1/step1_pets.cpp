// Steps 9 to 15: the pets to the table, the bunny snatches the game, the
// pets' ball-and-cannon game, and the second shot brings the muddy ducklings.

#include "activities/level1/step1_marshlet.hpp"
#include "activities/level1/level1_sounds.hpp"

namespace activities::level1 {

using S = audio::SoundController_Level1;

// 9. "petsAskPomsy" (P). Called again and again by the game pose and the
// seated pets; it acts only while the pets still play on the see-saw.
void Step1_Marshlet::petsDropNearPomsy() {
    if (labelOf(N.seasaw) != N.petsPlay) return;
    P.wish(N.petsAskPomsy);
    H.wish(N.petOnTable);
    placeBubble(P, {445, 275, false});
    setFigure(P, N.seasaw, "bunny");
    ask(P, N.petsAskPomsy);
    to(N.seasaw, N.normal);
}

// 10. The snatch: no demand.
void Step1_Marshlet::bunnySnatchGame() {
    to(N.rabbit3, N.blank);
    to(N.pomsy1, N.rabbitSnatchVideo);
    to(N.katy3, N.normal);
    stopSound(S::SOUND_CATLAUGH);
    hide(N.table1);
}

void Step1_Marshlet::bunnyGetsSad() {
    show(N.table1);
    to(N.rabbit3, N.getsSad);
    to(N.pomsy1, N.continueGame);
    P.wish(N.bunnyGetsSad);
}

void Step1_Marshlet::bunnyKiBatti() { to(N.katy3, N.think); }

// 11. "petAskFloor" (P): the cat calls the bunny over.
void Step1_Marshlet::bothPetsAskFloor() {
    stopSound(S::SOUND_BUNNYSOB);
    to(N.rabbit3, N.normal);
    P.wish(N.petAskFloor);
    // The bubble keeps the mirroring step 9 gave it.
    platform::Clip& bubble = part(N.bubbleP);
    bubble.x = 530;
    bubble.y = 165;
    setFigure(P, N.katy4, "cat");
    ask(P, N.petAskFloor);
}

void Step1_Marshlet::afterRabbitJump() {
    to(N.rabbit3, N.blank);
    to(N.rabbit2, N.normal);
    to(N.katy4, N.catturn);
}

void Step1_Marshlet::afterCatLaugh() {
    stopSound(S::SOUND_CATLAUGH);
    to(N.katy4, N.normal);
    callTaskUp();
}

// 12. "katyAskBall" (P). No popup shows in this level.
void Step1_Marshlet::callTaskUp() {
    stopSound(S::SOUND_VIDEOGAME);
    if (auto* s = sounds()) s->playMusic(S::MUSIC_INGAME1);
    to(N.pomsy1, N.continueGameFood);
    P.wish(N.katyAskBall);
    H.serve();
    setFigure(P, N.katy4, "cat");
    ask(P, N.katyAskBall, {.at = {525, 160, false}});
}

// 13. The bunny's first shot.
void Step1_Marshlet::jumpHappily() {
    playSound(S::SOUND_CATLAUGH);
    playEffects(C.bunnylaugh);
    show(N.canon2);
    show(N.katy4);
    to(N.katy4, N.cheeringPomsyTwo);
    to(N.rabbit2, N.cheeringPomsy);
    show(N.redBall1);
    show(N.blueBall2);
}

// 14. "katyAskRedBall" (P).
void Step1_Marshlet::katyAskBallTwo() {
    stopSound(S::SOUND_CATLAUGH);
    to(N.katy4, N.normal);
    to(N.rabbit2, N.normal);
    setFigure(P, N.katy4, "cat");
    P.wish(N.katyAskRedBall);
    H.serve();
    ask(P, N.katyAskRedBall, {.at = {525, 160, false}});
}

// 15. The second shot frightens the pets and brings in the muddy ducklings.
void Step1_Marshlet::katySacred() {
    to(N.katy4, N.scaredDucks);
    playEffects(C.catAngry);
    playEffects(C.bunnyshock);
    playEffects(C.AllDucksSqueak);
    to(N.pomsy1, N.lookAtDucksSad);
    show(N.videogame);
}

void Step1_Marshlet::katyNearBike() {
    to(N.katy4, N.blank);
    to(N.katy5, N.scared);
}

void Step1_Marshlet::appearDucksInMud() {
    to(N.rabbit2, N.jumpnearcat);
    to(N.duck1, N.getUpMud);
    to(N.duck2, N.getUpMud);
    to(N.duck4, N.onFloor);
    show(N.greenBall3);
    H.serve();
    P.serve();
    off(N.videogame);
    show(N.canon2);
    pomsyShockForDucks();
}

void Step1_Marshlet::pomsyShockForDucks() {
    to(N.pomsy1, N.shock);
    playEffects(C.pomsyScared);
}

void Step1_Marshlet::duckOnFloor() {
    show(N.duck4);
    show(N.greenBall3);
    to(N.duck4, N.onFloor);
}

}  // namespace activities::level1
