// The duck bath told scene by scene: what each animation's callback does to
// the story. The taps that move it on are in level2_cases.cpp.

#include "activities/level2/step2_marshlet.hpp"
#include "activities/level2/level2_sounds.hpp"

namespace activities::level2 {

using S = audio::SoundController_Level2;

// --- arrival: the ducks jump out of the basket and laugh ---------------------------------

void Step2_Marshlet::afterLaugh() {
    if (++laughCount < 2) return;
    stopSound(S::SOUND_LAUGH);
    laughCount = 0;
    to(N.pomsy1, N.bathtalk);
}

void Step2_Marshlet::duckJump() {
    to(N.MDuck1, N.jump);
    to(N.duck1, N.jump);
}

// The ducks have called twice: the child opens the tap.
void Step2_Marshlet::afterBathTalk() {
    to(N.duck1, N.ExpNormalMud);
    showHint("h_tap");
    setHintPos(kHintX, kHintY);
}

// --- the tub fills and the duckling flies in ------------------------------------------------

void Step2_Marshlet::afterTubFill() {
    stopSound(S::SOUND_HAND_SHOWER_1);
    to(N.bathTub_tap, 1);
    P.wish(N.eatSoap);
}

void Step2_Marshlet::waitingForSoapClick() {
    hide(N.duck1);
    show(N.duck2);
    to(N.pomsy1, N.lookatduck);
    to(N.duck2, N.ExpNormalMud);
    placeBubble(P, {415, 95, true});
    setFigure(P, N.duck2);
    // The demand was set when the tub was full; its bubble follows now.
    P.raiseBubble();
    P.startWaiting();
}

// --- the soap ---------------------------------------------------------------------------------

void Step2_Marshlet::eatSoap() { to(N.soap, 2); }

void Step2_Marshlet::afterEatingSoap() {
    to(N.pomsy1, N.lookatduck);
    to(N.duck2, N.spitSoap);
    to(N.MDuck1, N.legMove);
}

void Step2_Marshlet::dustbinOpen() {
    to(N.duck2, N.duckWeird);
    to(N.dustbin, N.soapIn);
}

void Step2_Marshlet::dustbinAfterSoapDrop() {
    to(N.pomsy1, N.lookatduck);
    to(N.duck2, N.takeTurnForShower);
    playSound(S::SOUND_SMALLDUCKFUNNY);
}

void Step2_Marshlet::AfterTurnForShower() {
    to(N.pomsy1, N.Expnormalduck);
    showHint("shower");
    to(N.MDuck1, N.ExpNormalMud);
    to(N.dustbin, N.dustbinOpen);
}

// --- the shower and the spray -------------------------------------------------------------------

void Step2_Marshlet::duckTakeTurn() {
    stopSound(S::SOUND_HAND_SHOWER_1);
    to(N.duck2, N.spitWaterOnDuck);
    to(N.pomsy1, N.lookatduck);
    to(N.handShower, 1);
}

// --- the mirror ------------------------------------------------------------------------------------

void Step2_Marshlet::mirrorActivity() {
    to(N.mirror, N.two);
    to(N.mirror_MDuck2, N.mirrorDuck);
}

void Step2_Marshlet::reachedAtMirror() {
    to(N.duck2, N.lookAtMirrorMom);
    to(N.MDuck2, N.lookAtMirror);
    playEffects(C.duckMirror);
    to(N.MDuck1, N.blank);
    to(N.mirror_MDuck2, N.lookAtMirror);
}

void Step2_Marshlet::duckScaresWithReflection() {
    to(N.mirror, N.two);
    to(N.MDuck2, N.scareWithReflection);
    to(N.mirror_MDuck2, N.scareWithReflection);
}

void Step2_Marshlet::duckFallDown() {
    to(N.MDuck2, N.duckFallDown);
    to(N.mirror_MDuck2, N.duckFallDown);
}

void Step2_Marshlet::duckFallInDustbin() {
    playEffects(C.fallindustbin);
    playEffects(C.duckfunny);
    to(N.MDuck2, N.blank);
    to(N.dustbin, N.shakeDustbin);
}

// --- the dustbin, the laugh and the lid ---------------------------------------------------------------

void Step2_Marshlet::clickDustbin() {
    to(N.duck2, N.ExpNormalMud);
    to(N.pomsy1, N.Expnormalduck);
    showHint("clickDustBin");
}

void Step2_Marshlet::laughDuckDustbin() {
    isLaughDuck = true;
    isLaughDuckCnt = 0;
    to(N.pomsy1, N.lookatduck);
    to(N.dustbin, N.duckNormalCap);
}

void Step2_Marshlet::clickDuckOnDustbin() {
    stopSound(S::SOUND_LAUGH);
    playEffects(C.mummaduckquack);
    to(N.duck2, N.ExpNormalMud);
    to(N.dustbin, N.duckNormalCap);
    to(N.pomsy1, N.lookmomduck);
    pointHand(5);
    // No bubble and no waiting: the lid comes off at the next tap on her.
    P.wish(N.clickDustBinDuckCap);
    on(N.hitMummaDuck);
}

void Step2_Marshlet::duckWithoutCap() {
    to(N.dustbin, N.sadduckWithoutCap);
    to(N.pomsy1, N.tensetalk);
}

// --- after the dance: the pampering and the end ----------------------------------------------------------

void Step2_Marshlet::pomsyDialogue() {
    to(N.pomsy1, N.letsHaveBath);
    to(N.MDuck1, N.ExpNormalMud);
    to(N.duck1, N.ExpNormalMudLeft);
}

void Step2_Marshlet::pomsyHappy() {
    to(N.pomsy1, N.endLaugh);
    beginHappyPause();
    to(N.MDuck1, N.happyQuack);
    to(N.duck1, N.happyQuack);
    playEffects(C.laugh);
    playEffects(C.duckLaugh);
}

}  // namespace activities::level2
