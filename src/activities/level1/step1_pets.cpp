// Steps 9 to 15: the pets to the table, the bunny snatches the game, the
// pets' ball-and-cannon game, and the second shot brings the muddy ducklings.

#include "activities/level1/step1_marshlet.hpp"
#include "activities/level1/level1_sounds.hpp"

namespace activities::level1 {

using S = audio::SoundController_Level1;

// 9. "petsAskPomsy" (P). Called again and again by the game pose and the
// seated pets; it acts only while the pets still play on the see-saw.
void Step1_Marshlet::petsDropNearPomsy() {
    if (labelOf("seasaw") != N.petsPlay) return;
    P.wish(N.petsAskPomsy);
    H.wish(N.petOnTable);
    placeBubble(P, {445, 275, false});
    setFigure(P, "seasaw", "bunny");
    ask(P, N.petsAskPomsy);
    to("seasaw", "normal");
}

// 10. The snatch: no demand.
void Step1_Marshlet::bunnySnatchGame() {
    to("rabbit3", "blank");
    to("pomsy1", "rabbitSnatchVideo");
    to("katy3", "normal");
    stopSound(S::SOUND_CATLAUGH);
    hide("table1");
}

void Step1_Marshlet::bunnyGetsSad() {
    show("table1");
    to("rabbit3", "getsSad");
    to("pomsy1", "continueGame");
    P.wish(N.bunnyGetsSad);
}

void Step1_Marshlet::bunnyKiBatti() { to("katy3", "think"); }

// 11. "petAskFloor" (P): the cat calls the bunny over.
void Step1_Marshlet::bothPetsAskFloor() {
    stopSound(S::SOUND_BUNNYSOB);
    to("rabbit3", "normal");
    P.wish(N.petAskFloor);
    // The bubble keeps the mirroring step 9 gave it.
    platform::Clip& bubble = part("bubbleP");
    bubble.x = 530;
    bubble.y = 165;
    setFigure(P, "katy4", "cat");
    ask(P, N.petAskFloor);
}

void Step1_Marshlet::afterRabbitJump() {
    to("rabbit3", "blank");
    to("rabbit2", "normal");
    to("katy4", "catturn");
}

void Step1_Marshlet::afterCatLaugh() {
    stopSound(S::SOUND_CATLAUGH);
    to("katy4", "normal");
    callTaskUp();
}

// 12. "katyAskBall" (P). No popup shows in this level.
void Step1_Marshlet::callTaskUp() {
    stopSound(S::SOUND_VIDEOGAME);
    if (auto* s = sounds()) s->playMusic(S::MUSIC_INGAME1);
    to("pomsy1", "continueGameFood");
    P.wish(N.katyAskBall);
    H.serve();
    setFigure(P, "katy4", "cat");
    ask(P, N.katyAskBall, {.at = {525, 160, false}});
}

// 13. The bunny's first shot.
void Step1_Marshlet::jumpHappily() {
    playSound(S::SOUND_CATLAUGH);
    playEffects("bunnylaugh");
    show("canon2");
    show("katy4");
    to("katy4", "cheeringPomsyTwo");
    to("rabbit2", "cheeringPomsy");
    show("redBall1");
    show("blueBall2");
}

// 14. "katyAskRedBall" (P).
void Step1_Marshlet::katyAskBallTwo() {
    stopSound(S::SOUND_CATLAUGH);
    to("katy4", "normal");
    to("rabbit2", "normal");
    setFigure(P, "katy4", "cat");
    P.wish(N.katyAskRedBall);
    H.serve();
    ask(P, N.katyAskRedBall, {.at = {525, 160, false}});
}

// 15. The second shot frightens the pets and brings in the muddy ducklings.
void Step1_Marshlet::katySacred() {
    to("katy4", "scaredDucks");
    playEffects("catAngry");
    playEffects("bunnyshock");
    playEffects("AllDucksSqueak");
    to("pomsy1", "lookAtDucksSad");
    show("videogame");
}

void Step1_Marshlet::katyNearBike() {
    to("katy4", "blank");
    to("katy5", "scared");
}

void Step1_Marshlet::appearDucksInMud() {
    to("rabbit2", "jumpnearcat");
    to("duck1", "getUpMud");
    to("duck2", "getUpMud");
    to("duck4", "onFloor");
    show("greenBall3");
    H.serve();
    P.serve();
    off("videogame");
    show("canon2");
    pomsyShockForDucks();
}

void Step1_Marshlet::pomsyShockForDucks() {
    to("pomsy1", "shock");
    playEffects("pomsyScared");
}

void Step1_Marshlet::duckOnFloor() {
    show("duck4");
    show("greenBall3");
    to("duck4", "onFloor");
}

}  // namespace activities::level1
