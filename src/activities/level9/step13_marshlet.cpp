// The morning scene's engine data, its set-up and its chain of demands.

#include "activities/level9/step13_marshlet.hpp"

#include "activities/level9/level9_sounds.hpp"
#include "activities/level9/level9_controller.hpp"
#include "platform/runtime.hpp"

namespace activities::level9 {

using platform::Clip;
using S = audio::SoundController_Level9;

namespace {

// Pomsy's bubble stands over her in the hall, then over the duck house.
constexpr BubblePlace kHallBubble{325, 144, false};
constexpr BubblePlace kHouseBubble{441, 144, false};
constexpr BubblePlace kDadBubble{268, 114, false};

ChannelSetup pomsyChannel() {
    return {.id = "H",
            .bubble = "bubbleH",
            .impatience = &heroineImpatience(),
            .loopSounds = {{"", S::SOUND_SOB, {"sobbing", "ExpSobbing"}},
                           {"", S::SOUND_WATCH, {"watch"}},
                           {"", S::SOUND_TENSED, {"tense", "ExpTense", "headinHat"}}}};
}

ChannelSetup dadChannel() { return {.id = "D", .bubble = "bubbleD", .impatience = &dadImpatience(), .loopSounds = {}}; }

SoundCueTable soundCueTable() {
    return {
        {"switch", playCue(S::SOUND_SWITCHON)},
        {"appear", playCue(S::SOUND_APPEAR)},
        {"knock", playCue(S::SOUND_KNOCK_ANIM)},
        // All of Pomsy's lines play the one looping talk sound.
        {"gmduck", playCue(S::SOUND_POMSY_TALK)},
        {"gmdad", playCue(S::SOUND_POMSY_TALK)},
        {"thanku", playCue(S::SOUND_POMSY_TALK)},
        {"letsGoOutSide", playCue(S::SOUND_POMSY_TALK)},
        {"talk", playCue(S::SOUND_POMSY_TALK)},
        {"pomsyTalk", playCue(S::SOUND_POMSY_TALK)},
        {"pomsyTalkStop", stopCue(S::SOUND_POMSY_TALK)},
        {"smallDuck", playCue(S::SOUND_SMALLDUCK_SQUEAK)},
        {"stopsmallDuck", stopCue(S::SOUND_SMALLDUCK_SQUEAK)},
        {"bigDuck", playCue(S::SOUND_BIGDUCK_SQUEAK)},
        {"laugh", playCue(S::SOUND_LAUGH)},
        {"stopLaugh", stopCue(S::SOUND_LAUGH)},
        {"dad1", playCue(S::SOUND_DAD1)},
        {"dad2", playCue(S::SOUND_DAD2)},
        {"click", playCue(S::SOUND_CLICK)},
        {"watch", playCue(S::SOUND_WATCH)},
        {"tense", playCue(S::SOUND_TENSED)},
        {"sob", playCue(S::SOUND_SOB)},
        {"stopSob", stopCue(S::SOUND_SOB)},
        {"clap", playCue(S::SOUND_CLAP)},
        {"duckPositive", playCue(S::SOUND_DUCK_POSITIVE)},
        {"glow", playCue(S::SOUND_GLOW)},
        {"circlePopup", playCue(S::SOUND_CIRCLE_POPUP)},
        {"buttonOn", playCue(S::SOUND_BUTTON_ON)},
        {"pomsyKnock", playCue(S::SOUND_BUTTON_ON)},
    };
}

const char* const kHitAreas[] = {"hitAllDuckPlace", "hitBackPlace", "hitHomeBox", "hitSwitchPlace", "hitPomsyPlace"};

}  // namespace

StepParams Step13_Marshlet::stepParams() {
    StepParams p;
    // The top bar works whatever the gate says; the gate stays open all along.
    p.gate = GateHolds::Picks;
    p.startDelay = 10;
    p.bubbleDelay = 5;
    p.impatiencePeriod = 50;
    p.parkedX = -300;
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
    if (H.is("wantSwitchOn")) {
        part("hitSwitchPlace").mouseEnabled = true;
        hand1Position("switchLbl");
    } else if (H.is("pickHerself")) {
        on("pomsy2");
    } else if (H.is("wantDuckHose")) {
        part("hitHomeBox").mouseEnabled = true;
        hand1Position("pomsyLbl");
    }
}

void Step13_Marshlet::actHintD() {
    D.startWaiting();
    if (D.is("wantDucHome")) {
        part("hitHomeBox").mouseEnabled = true;
        hand1Position("pickHomeLbl");
    }
}

void Step13_Marshlet::buildCases() {
    auto pomsyIs = [this](const char* name) { return [this, name] { return H.figureClip() == &part(name); }; };
    tapCases = {
        {.on = "hitSwitchPlace", .demand = {&H, {"wantSwitchOn"}, true}, .when = pomsyIs("pomsy2"),
         .then = [this] {
             part("hitSwitchPlace").mouseEnabled = false;
             H.calm();
             hand1Position("blank");
             closeBubble(H);
             playEffects("switch");
             to("switchMc", 1);
             to("lighMc", "blank");
             to("pomsy2", "normal");
             ask(H, "pickHerself", {.at = kHallBubble, .calmUntilLive = true});
         }},
        {.on = "pomsy2", .demand = {&H, {"pickHerself"}, true}, .when = pomsyIs("pomsy2"), .proxy = "Dpomsy3",
         .then = [this] {
             off("pomsy2");
             to("pomsy2", "blank");
             pickAtPointer("Dpomsy3");
             hand1Position("onfloor");
             part("hitPomsyPlace").mouseEnabled = true;
             H.calm();
             closeBubble(H);
         }},
        // Dad's wish is tested first; it is not open while Pomsy's is.
        {.on = "hitHomeBox", .demand = {&D, {"wantDucHome"}, true}, .when = [this] { return D.figureClip() == &part("dad"); },
         .proxy = "dragMc",
         .then = [this] {
             part("hitHomeBox").mouseEnabled = false;
             to("dragMc", "duckHomeLbl");
             pickAtPointer("dragMc");
             playEffects("click");
             hand1Position("blank");
             part("dad").mouseEnabled = true;
             for (const char* n : {"glowMc", "grassMc", "plate1", "plate2", "plate3", "tupperMc", "sheetMc", "table"})
                 hide(n);
         }},
        {.on = "hitHomeBox", .demand = {&H, {"wantDuckHose"}, true}, .when = pomsyIs("pomsy"),
         .then = [this] {
             part("hitHomeBox").mouseEnabled = false;
             H.serve();
             H.calm();
             hand1Position("blank");
             closeBubble(H);
             to("pomsy", "knockAnim");
         }},
        {.on = "hitAllDuckPlace", .demand = {&H, {"pickAllDucks"}, false}, .when = pomsyIs("pomsy"),
         .proxy = "DDuckALL",
         .then = [this] {
             part("hitAllDuckPlace").mouseEnabled = false;
             to("DDuckALL", 1);
             pickAtPointer("DDuckALL");
             for (const char* n : {"duck1", "duck2", "duck3"}) to(n, "blank");
             hand1Position("backLbl");
             part("hitBackPlace").mouseEnabled = true;
         }},
    };
    dropCases = {
        {.proxies = {"Dpomsy3"}, .demand = {&H, {"pickHerself"}, false}, .area = "hitPomsyPlace",
         .then = [this] {
             H.serve();
             hand1Position("blank");
             part("hitPomsyPlace").mouseEnabled = false;
             to("pomsy", "normal");
             setFigure(H, "pomsy");
             ask(H, "wantDuckHose", {.at = kHouseBubble, .calmUntilLive = true});
         }},
        {.proxies = {"DDuckALL"}, .area = "hitBackPlace",
         .then = [this] {
             H.serve();
             part("hitBackPlace").mouseEnabled = false;
             hand1Position("blank");
             for (const char* n : {"duck11", "duck21", "duck31"}) to(n, "normal");
             H.calm();
             closeBubble(H);
             loopCntH = 0;
             dadCallingDone();
         }},
        {.proxies = {"dragMc"}, .demand = {&D, {"wantDucHome"}, true}, .area = "dad",
         .then = [this] {
             D.calm();
             closeBubble(D);
             hand1Position("blank");
             to("dad", "ExpNormalHome");
             to("pomsy", "goOutTalk");
         }},
    };
}

// --- the chain ------------------------------------------------------------------------------

void Step13_Marshlet::comeInHallDone() {
    setFigure(H, "pomsy2");
    on("pomsy2");
    to("pomsy2", "normal");
    ask(H, "wantSwitchOn", {.at = kHallBubble, .calmUntilLive = true});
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
    H.wish("pickAllDucks");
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
    if (labelOf("dad") == "wishGdMrng") {
        to("dad", "talkNiceHouse");
        return;
    }
    to("dad", "lookAtDadPomsy");
    to("pomsy", "thankuSay");
}

void Step13_Marshlet::okSayDone() {
    to("dad", "normal");
    to("pomsy", "normal");
    ask(D, "wantDucHome", {.at = kDadBubble, .calmUntilLive = true});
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
    // Nothing of this scene runs after the level has taken it down.
    handOn();
    if (auto* level = dynamic_cast<level::Level9*>(controller())) level->startLevel1();
}

void Step13_Marshlet::storyTimers() {
    if (isCan && ++loopCntH >= kShoutFrames) shoutDone();
    if (isCan1 && ++loopCntH >= kShoutFrames) goOutsideDone();
}

}  // namespace activities::level9
