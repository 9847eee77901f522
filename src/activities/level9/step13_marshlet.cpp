// The morning scene's engine data, its set-up and its chain of demands.

#include "activities/level9/step13_marshlet.hpp"

#include "activities/level9/level9_sounds.hpp"
#include "activities/level9/level9_controller.hpp"
#include "platform/runtime.hpp"

namespace activities::level9 {

using platform::Clip;
using S = audio::SoundController_Level9;

namespace {

ChannelSetup pomsyChannel() {
    return heroineChannel(heroineImpatience(), {{"", S::SOUND_SOB, {"sobbing", "ExpSobbing"}},
                                                {"", S::SOUND_WATCH, {"watch"}},
                                                {"", S::SOUND_TENSED, {"tense", "ExpTense", "headinHat"}}});
}

ChannelSetup dadChannel() { return {.id = "D", .bubble = "bubbleD", .impatience = &dadImpatience()}; }

const char* const kHitAreas[] = {"hitAllDuckPlace", "hitBackPlace", "hitHomeBox", "hitSwitchPlace", "hitPomsyPlace"};

}  // namespace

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

Step13_Marshlet::Step13_Marshlet(level::Level9Board& board)
    : ActivityStep(stepParams()), H(addChannel(pomsyChannel())), D(addChannel(dadChannel())), b9_(board) {
    setSoundCues(soundCueTable());
    useNames(N);
    buildCases();
}

void Step13_Marshlet::setScreen() {
    for (const char* n : {"pomsy", "pomsy2", "dad", "quackAnim", "quack1Anim", "duck11", "duck21", "duck31"}) {
        to(n, "blank");
        part(n).mouseEnabled = false;
        part(n).mouseChildren = false;
    }
    to("glowMc", 2);
    for (const char* n : {"duck1", "duck2", "duck3"}) to(n, "sleeping");
    to("lighMc", "normal");
    part("lighMc").mouseEnabled = false;
    part("lighMc").mouseChildren = false;
    to("switchMc", 2);
    // The food chosen in level 8 this run, on the plate and in the box.
    to("plate1/plate1/duckFoodPlate", b9_.currentFColor9);
    to("foodBox", b9_.currentFColor9);
}

void Step13_Marshlet::setUpScene() {
    b9_.isLevelUp = false;
    allowPicks();
    setFigure(H, "pomsy2");
    setFigure(D, "dad");
    for (const char* n : kHitAreas) part(n).mouseEnabled = false;
}

void Step13_Marshlet::decideFirstAction() { to("pomsy2", "comeInHall"); }

// --- demands ------------------------------------------------------------------------------

void Step13_Marshlet::actHintH() {
    H.startWaiting();
    if (H.is(N.wantSwitchOn)) {
        part("hitSwitchPlace").mouseEnabled = true;
        hand1Position("switchLbl");
    } else if (H.is(N.pickHerself)) {
        on("pomsy2");
    } else if (H.is(N.wantDuckHose)) {
        part("hitHomeBox").mouseEnabled = true;
        hand1Position("pomsyLbl");
    }
}

void Step13_Marshlet::actHintD() {
    D.startWaiting();
    if (D.is(N.wantDucHome)) {
        part("hitHomeBox").mouseEnabled = true;
        hand1Position("pickHomeLbl");
    }
}

// --- the chain ------------------------------------------------------------------------------

void Step13_Marshlet::comeInHallDone() {
    setFigure(H, "pomsy2");
    on("pomsy2");
    to("pomsy2", "normal");
    ask(H, N.wantSwitchOn, {.at = kHallBubble, .calmUntilLive = true});
}

void Step13_Marshlet::knockAnimDone() { to("pomsy", "cmOutsideTalk"); }

void Step13_Marshlet::cmOutsideTalkDone() {
    to("pomsy", "lookAtHomeLaugh");
    swapChildren(&part("glowMc"), &part("duck2"));
    for (const char* n : {"duck1", "duck2", "duck3"}) to(n, "shouting");
    playEffects("smallDuck");
    playEffects("bigDuck");
    playEffects("laugh");
    playFrom("quackAnim", 1);
    loopCntH = 0;
    isCan = true;
}

void Step13_Marshlet::shoutDone() {
    loopCntH = 0;
    isCan = false;
    for (const char* n : {"duck1", "duck2", "duck3"}) to(n, "normal");
    to("pomsy", "normal");
    to("quackAnim", "blank");
    playEffects("stopLaugh");
    // No bubble and no impatience: the guiding hand alone asks.
    H.wish(N.pickAllDucks);
    part("hitAllDuckPlace").mouseEnabled = true;
    hand1Position("pickAllDuck");
}

void Step13_Marshlet::dadCallingDone() {
    to("pomsy", "lookAtDad");
    to("dad", "comesIn");
}

void Step13_Marshlet::comesInDone() {
    to("dad", "lookAtDadPomsy");
    to("pomsy", "gudMrngsay");
}

void Step13_Marshlet::gudMrngsayDone() {
    to("pomsy", "lookAtDad");
    to("dad", "wishGdMrng");
}

void Step13_Marshlet::wishGdMrngDone() {
    // Both of Dad's lines end here: the greeting leads to his words on the house.
    if (labelOf("dad") == N.wishGdMrng) {
        to("dad", "talkNiceHouse");
        return;
    }
    to("dad", "lookAtDadPomsy");
    to("pomsy", "thankuSay");
}

void Step13_Marshlet::okSayDone() {
    to("dad", "normal");
    to("pomsy", "normal");
    ask(D, N.wantDucHome, {.at = kDadBubble, .calmUntilLive = true});
}

void Step13_Marshlet::goOutTalkDone() {
    to("dad", "lookDwnWithHome");
    to("pomsy", "lookDwn");
    for (const char* n : {"duck11", "duck21", "duck31"}) to(n, "shouting");
    playEffects("smallDuck");
    playEffects("bigDuck");
    playFrom("quack1Anim", 1);
    loopCntH = 0;
    isCan1 = true;
}

void Step13_Marshlet::goOutsideDone() {
    loopCntH = 0;
    isCan1 = false;
    for (const char* n : {"duck11", "duck21", "duck31"}) to(n, "normal");
    to("quack1Anim", "blank");
    to("dad", "ExpNormalHome");
    to("pomsy", "normal");
    handOverTo(level::kBackyard);
}

void Step13_Marshlet::storyTimers() {
    if (isCan && ++loopCntH >= kShoutFrames) shoutDone();
    if (isCan1 && ++loopCntH >= kShoutFrames) goOutsideDone();
}

}  // namespace activities::level9
