// The morning scene's engine data, its set-up and its chain of demands.

#include "activities/level9/step13_marshlet.hpp"

#include "activities/level9/level9_sounds.hpp"
#include "activities/level9/level9_controller.hpp"
#include "platform/runtime.hpp"

namespace activities::level9 {

using platform::Clip;
using S = audio::SoundController_Level9;

namespace {

// Each row ties one mood sound to the figure labels that share it, so tense, ExpTense and
// headinHat all lead to SOUND_TENSED. A new mood label on the figure needs adding to its row here.
ChannelSetup pomsyChannel() {
    return heroineChannel(heroineImpatience(), {{"", S::SOUND_SOB, {"sobbing", "ExpSobbing"}},
                                                {"", S::SOUND_WATCH, {"watch"}},
                                                {"", S::SOUND_TENSED, {"tense", "ExpTense", "headinHat"}}});
}

// Keeps the address of what dadImpatience() returns, so that object has to outlive the channel.
ChannelSetup dadChannel() { return {.id = "D", .bubble = "bubbleD", .impatience = &dadImpatience()}; }


}  // namespace

// Static because the constructor calls it to build the base, before this step's own members exist.
StepParams Step13_Marshlet::stepParams() {
    StepParams p;
    // The top bar works whatever the gate says; the gate stays open all along.
    p.gate = GateHolds::Picks;
    p.startDelay = 10;
    // Only the duck house clicks, and it says so itself.
    p.pickKey = "";
    p.characterProxies = {"Dpomsy3", "DDuckALL"};
    p.selectionSound = S::SOUND_SELECTION;
    // hand1 guides by its labels; there is no numbered hand.
    p.guidingHand = "";
    return p;
}

// H and D are references bound to the channels that addChannel returns. N and C are filled by
// their own initialisers before the body runs, so the body can use them.
Step13_Marshlet::Step13_Marshlet(level::Level9Board& board)
    : ActivityStep(stepParams()), H(addChannel(pomsyChannel())), D(addChannel(dadChannel())), b9_(board) {
    setSoundCues(soundCueTable());
    useNames(N);
    useCueKeys(C);
    buildCases();
}

// Hides the figures that enter later and takes the mouse from them, so that an empty holder cannot
// catch a tap. The ducklings of the duck house start asleep, while their doubles at the back
// place, duck11 to duck31, start blank.
void Step13_Marshlet::setScreen() {
    for (const StepName& n : {N.pomsy, N.pomsy2, N.dad, N.quackAnim, N.quack1Anim, N.duck11, N.duck21, N.duck31}) {
        to(n, N.blank);
        part(n).mouseEnabled = false;
        part(n).mouseChildren = false;
    }
    to(N.glowMc, 2);
    for (const StepName& n : {N.duck1, N.duck2, N.duck3}) to(n, N.sleeping);
    to(N.lighMc, N.normal);
    part(N.lighMc).mouseEnabled = false;
    part(N.lighMc).mouseChildren = false;
    to(N.switchMc, 2);
    // The food chosen in level 8 this run, on the plate and in the box.
    to(N.plate1_plate1_duckFoodPlate, b9_.currentFColor9);
    to(N.foodBox, b9_.currentFColor9);
}

// Closes all the hit areas; each demand then opens the one it needs, as actHintH does with
// hitSwitchPlace for the light.
void Step13_Marshlet::setUpScene() {
    b9_.isLevelUp = false;
    allowPicks();
    setFigure(H, N.pomsy2);
    setFigure(D, N.dad);
    for (const StepName& n : N.hitAreas) part(n).mouseEnabled = false;
}

void Step13_Marshlet::decideFirstAction() { to(N.pomsy2, N.comeInHall); }

// --- demands ------------------------------------------------------------------------------

void Step13_Marshlet::actHintH() {
    // Runs from the bubble's clip at frame 3, so the waiting starts and the target opens once the
    // bubble is up, not when the wish is made.
    H.startWaiting();
    if (H.is(N.wantSwitchOn)) {
        part(N.hitSwitchPlace).mouseEnabled = true;
        hand1Position(N.switchLbl);
    } else if (H.is(N.pickHerself)) {
        on(N.pomsy2);
    } else if (H.is(N.wantDuckHose)) {
        part(N.hitHomeBox).mouseEnabled = true;
        hand1Position(N.pomsyLbl);
    }
}

void Step13_Marshlet::actHintD() {
    D.startWaiting();
    if (D.is(N.wantDucHome)) {
        // The same area answers Pomsy's wantDuckHose in actHintH, so the wish on the channel, not
        // the area, tells the two demands apart.
        part(N.hitHomeBox).mouseEnabled = true;
        hand1Position(N.pickHomeLbl);
    }
}

// --- the chain ------------------------------------------------------------------------------

void Step13_Marshlet::comeInHallDone() {
    setFigure(H, N.pomsy2);
    on(N.pomsy2);
    to(N.pomsy2, N.normal);
    ask(H, N.wantSwitchOn, {.at = kHallBubble, .calmUntilLive = true});
}

void Step13_Marshlet::knockAnimDone() { to(N.pomsy, N.cmOutsideTalk); }

void Step13_Marshlet::cmOutsideTalkDone() {
    to(N.pomsy, N.lookAtHomeLaugh);
    // Exchanges the drawing depth of the glow and the middle duckling. A second call would put
    // them back, so this must run once.
    swapChildren(&part(N.glowMc), &part(N.duck2));
    for (const StepName& n : {N.duck1, N.duck2, N.duck3}) to(n, N.shouting);
    playEffects(C.smallDuck);
    playEffects(C.bigDuck);
    playEffects(C.laugh);
    playFrom(N.quackAnim, 1);
    loopCntH = 0;
    // Starts the shout's clock: storyTimers counts while this is set, and the count was zeroed
    // just above. With kShoutFrames at 50, the 50th call ends the shout.
    isCan = true;
}

void Step13_Marshlet::shoutDone() {
    loopCntH = 0;
    isCan = false;
    for (const StepName& n : {N.duck1, N.duck2, N.duck3}) to(n, N.normal);
    to(N.pomsy, N.normal);
    to(N.quackAnim, N.blank);
    playEffects(C.stopLaugh);
    // No bubble and no impatience: the guiding hand alone asks.
    H.wish(N.pickAllDucks);
    part(N.hitAllDuckPlace).mouseEnabled = true;
    hand1Position(N.pickAllDuck);
}

void Step13_Marshlet::dadCallingDone() {
    to(N.pomsy, N.lookAtDad);
    to(N.dad, N.comesIn);
}

void Step13_Marshlet::comesInDone() {
    to(N.dad, N.lookAtDadPomsy);
    to(N.pomsy, N.gudMrngsay);
}

void Step13_Marshlet::gudMrngsayDone() {
    to(N.pomsy, N.lookAtDad);
    to(N.dad, N.wishGdMrng);
}

void Step13_Marshlet::wishGdMrngDone() {
    // Both of Dad's lines end here: the greeting leads to his words on the house.
    if (labelOf(N.dad) == N.wishGdMrng) {
        // Dad's second line ends in this same method, now with another label, and falls through to
        // Pomsy's thanks. Without the return she would thank him before he had spoken it.
        to(N.dad, N.talkNiceHouse);
        return;
    }
    to(N.dad, N.lookAtDadPomsy);
    to(N.pomsy, N.thankuSay);
}

void Step13_Marshlet::okSayDone() {
    to(N.dad, N.normal);
    to(N.pomsy, N.normal);
    ask(D, N.wantDucHome, {.at = kDadBubble, .calmUntilLive = true});
}

void Step13_Marshlet::goOutTalkDone() {
    to(N.dad, N.lookDwnWithHome);
    to(N.pomsy, N.lookDwn);
    for (const StepName& n : {N.duck11, N.duck21, N.duck31}) to(n, N.shouting);
    playEffects(C.smallDuck);
    playEffects(C.bigDuck);
    playFrom(N.quack1Anim, 1);
    loopCntH = 0;
    isCan1 = true;
}

void Step13_Marshlet::goOutsideDone() {
    // Both shouts share loopCntH, so the count is cleared and the flag dropped before the
    // hand-over; a flag left up would end the scene again 50 calls later.
    loopCntH = 0;
    isCan1 = false;
    for (const StepName& n : {N.duck11, N.duck21, N.duck31}) to(n, N.normal);
    to(N.quack1Anim, N.blank);
    to(N.dad, N.ExpNormalHome);
    to(N.pomsy, N.normal);
    handOverTo(level::kBackyard);
}

// Both flags advance the same counter, so they must not be up together or the time would run at
// double speed. The ending methods drop their own flag, which makes each ending happen once.
void Step13_Marshlet::storyTimers() {
    if (isCan && ++loopCntH >= kShoutFrames) shoutDone();
    if (isCan1 && ++loopCntH >= kShoutFrames) goOutsideDone();
}

}  // namespace activities::level9
