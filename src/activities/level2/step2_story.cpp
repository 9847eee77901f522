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
    to("pomsy1", "bathtalk");
}

void Step2_Marshlet::duckJump() {
    to("MDuck1", "jump");
    to("duck1", "jump");
}

// The ducks have called twice: the child opens the tap.
void Step2_Marshlet::afterBathTalk() {
    to("duck1", "ExpNormalMud");
    showHint("h_tap");
    setHintPos(kHintX, kHintY);
}

// --- the tub fills and the duckling flies in ------------------------------------------------

void Step2_Marshlet::afterTubFill() {
    stopSound(S::SOUND_HAND_SHOWER_1);
    to("bathTub/tap", 1);
    P.wish(N.eatSoap);
}

void Step2_Marshlet::waitingForSoapClick() {
    hide("duck1");
    show("duck2");
    to("pomsy1", "lookatduck");
    to("duck2", "ExpNormalMud");
    placeBubble(P, {415, 95, true});
    setFigure(P, "duck2");
    // The demand was set when the tub was full; its bubble follows now.
    P.raiseBubble();
    P.startWaiting();
}

// --- the soap ---------------------------------------------------------------------------------

void Step2_Marshlet::eatSoap() { to("soap", 2); }

void Step2_Marshlet::afterEatingSoap() {
    to("pomsy1", "lookatduck");
    to("duck2", "spitSoap");
    to("MDuck1", "legMove");
}

void Step2_Marshlet::dustbinOpen() {
    to("duck2", "duckWeird");
    to("dustbin", "soapIn");
}

void Step2_Marshlet::dustbinAfterSoapDrop() {
    to("pomsy1", "lookatduck");
    to("duck2", "takeTurnForShower");
    playSound(S::SOUND_SMALLDUCKFUNNY);
}

void Step2_Marshlet::AfterTurnForShower() {
    to("pomsy1", "Expnormalduck");
    showHint("shower");
    to("MDuck1", "ExpNormalMud");
    to("dustbin", "dustbinOpen");
}

// --- the shower and the spray -------------------------------------------------------------------

void Step2_Marshlet::duckTakeTurn() {
    stopSound(S::SOUND_HAND_SHOWER_1);
    to("duck2", "spitWaterOnDuck");
    to("pomsy1", "lookatduck");
    to("handShower", 1);
}

// --- the mirror ------------------------------------------------------------------------------------

void Step2_Marshlet::mirrorActivity() {
    to("mirror", "two");
    to("mirror/MDuck2", "mirrorDuck");
}

void Step2_Marshlet::reachedAtMirror() {
    to("duck2", "lookAtMirrorMom");
    to("MDuck2", "lookAtMirror");
    playEffects("duckMirror");
    to("MDuck1", "blank");
    to("mirror/MDuck2", "lookAtMirror");
}

void Step2_Marshlet::duckScaresWithReflection() {
    to("mirror", "two");
    to("MDuck2", "scareWithReflection");
    to("mirror/MDuck2", "scareWithReflection");
}

void Step2_Marshlet::duckFallDown() {
    to("MDuck2", "duckFallDown");
    to("mirror/MDuck2", "duckFallDown");
}

void Step2_Marshlet::duckFallInDustbin() {
    playEffects("fallindustbin");
    playEffects("duckfunny");
    to("MDuck2", "blank");
    to("dustbin", "shakeDustbin");
}

// --- the dustbin, the laugh and the lid ---------------------------------------------------------------

void Step2_Marshlet::clickDustbin() {
    to("duck2", "ExpNormalMud");
    to("pomsy1", "Expnormalduck");
    showHint("clickDustBin");
}

void Step2_Marshlet::laughDuckDustbin() {
    isLaughDuck = true;
    isLaughDuckCnt = 0;
    to("pomsy1", "lookatduck");
    to("dustbin", "duckNormalCap");
}

void Step2_Marshlet::clickDuckOnDustbin() {
    stopSound(S::SOUND_LAUGH);
    playEffects("mummaduckquack");
    to("duck2", "ExpNormalMud");
    to("dustbin", "duckNormalCap");
    to("pomsy1", "lookmomduck");
    pointHand(5);
    // No bubble and no waiting: the lid comes off at the next tap on her.
    P.wish(N.clickDustBinDuckCap);
    on("hitMummaDuck");
}

void Step2_Marshlet::duckWithoutCap() {
    to("dustbin", "sadduckWithoutCap");
    to("pomsy1", "tensetalk");
}

// --- after the dance: the pampering and the end ----------------------------------------------------------

void Step2_Marshlet::pomsyDialogue() {
    to("pomsy1", "letsHaveBath");
    to("MDuck1", "ExpNormalMud");
    to("duck1", "ExpNormalMudLeft");
}

void Step2_Marshlet::pomsyHappy() {
    to("pomsy1", "endLaugh");
    beginHappyPause();
    to("MDuck1", "happyQuack");
    to("duck1", "happyQuack");
    playEffects("laugh");
    playEffects("duckLaugh");
}

}  // namespace activities::level2
