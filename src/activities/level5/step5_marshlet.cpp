// The hub's engine data, its three set-ups, its bubbles and the scene timer.

#include "activities/level5/step5_marshlet.hpp"

#include "activities/level5/level5_sounds.hpp"
#include "activities/level5/level5_controller.hpp"
#include "platform/runtime.hpp"

namespace activities::level5 {

using platform::Clip;
using S = audio::SoundController_Level5;

namespace {

// Pomsy's impatience in the shop: whole labels only, and at the counter the
// pose family she waits in for the basket.
const MoodLadder& hubImpatience() {
    static const MoodLadder kLadder{
        {LabelTest::Is, {"normal"}, MoodMove::ToLabel, "watch", "watch"},
        {LabelTest::Is, {"watch"}, MoodMove::ToLabel, "tense", "tense"},
        {LabelTest::Is, {"tense"}, MoodMove::ToLabel, "sobbing", "sob"},
        {LabelTest::Is, {"sobbing"}, MoodMove::ToLabel, "tense", "tense"},
        {LabelTest::Is, {"ExpNormalBas22"}, MoodMove::ToLabel, "ExpWatchBas22", "watch"},
        {LabelTest::Is, {"ExpWatchBas22"}, MoodMove::ToLabel, "ExpTenseBas22", "tense"},
        {LabelTest::Is, {"ExpTenseBas22"}, MoodMove::ToLabel, "ExpSobbingBas22", "sob"},
        {LabelTest::Is, {"ExpSobbingBas22"}, MoodMove::ToLabel, "ExpTenseBas22", "tense"},
    };
    return kLadder;
}

ChannelSetup heroine() {
    return heroineChannel(hubImpatience(), {{"", S::SOUND_CRY, {"crying"}},
                                            {"", S::SOUND_SOB, {"sobbing", "ExpSobbing"}},
                                            {"", S::SOUND_WATCH, {"watch", "ExpWatch"}},
                                            {"", S::SOUND_TENSED, {"tense", "ExpTense", "headinHat"}}})
        .upsetByWrongDrop(heroineWrongDrop());
}

ChannelSetup mother() {
    // She grows impatient from the moment she asks until she is picked.
    return {.id = "M", .bubble = "bubbleM", .impatience = &momImpatience(), .impatienceNeedsLive = false};
}

}  // namespace

StepParams Step5_Marshlet::stepParams() {
    StepParams p;
    p.bubbleDelay = 3;
    // A scene the scene timer starts asks for its bubble from the next frame.
    p.startDelayAfterBubbles = true;
    // Nothing the hub carries flies back: a missed drop stays on the finger.
    p.pickKey = "";
    p.wrongDropKey = "";
    // The farewell's laugh: the level-complete screen after 30 frames at
    // the earliest, once Pomsy shows her last laugh.
    p.happyWait = 30;
    p.levelUpStopsFirst = {S::SOUND_CLAP, S::SOUND_LAUGH};
    p.levelUpSaves = false;
    p.levelUpSound = S::SOUND_LEVELUP;
    p.selectionSound = S::SOUND_SELECTION;
    // hand1 guides by its labels; there is no numbered hand.
    p.guidingHand = "";
    // Every release moves the prop `tool` off the stage.
    p.tracesStrokes = true;
    p.characterProxies = {"DPomsy", "DMom", "DBasketDuck", "DduckMc", "DduckSmallMc"};
    return p;
}

Step5_Marshlet::Step5_Marshlet(level::Level5Board& board)
    : ActivityStep(stepParams()), H(addChannel(heroine())), M(addChannel(mother())), b5_(board) {
    setSoundCues(soundCueTable());
    useNames(N);
    useCueKeys(C);
    happyEndings = {{{"pomsy4"}, "endLaugh", [this] {
                         b5_.L5Score = gameScore;
                         finish();
                     }}};
    allowPicks();
}

void Step5_Marshlet::blank(const std::string& instance) {
    Clip* c = partIf(instance);
    if (!c) return;  // a figure a mode lists but the scene lacks
    c->gotoAndStop("blank");
    c->mouseEnabled = false;
    c->mouseChildren = false;
}

// --- the three set-ups ---------------------------------------------------------------------

void Step5_Marshlet::setScreen() {
    off(N.hitBasket);
    if (b5_.currentLevel1 == 0) {
        mode_ = HubMode::Entrance;
        to(N.mom1, N.blank);
        for (const char* n : {"bagMc", "pomsy", "pomsy1", "pomsy2", "pomsy3", "pomsy4", "pomsy5", "pomsy6", "mom",
                              "basketMc1", "basketMc/quack1Anim", "basketMc/duck4", "basketMc/duck5", "basketMc/duck6",
                              "duck4", "duck5", "duck6", "duck41", "duck51", "duck61", "basketMc"})
            blank(n);
        to(N.trollyMc, 3);
        hide(N.trollyMc2);
        hide(N.trollyMc3);
        to(N.ladyMc, N.typingAnim);
        buildEntranceCases();
        buildChoiceCases();
    } else if (!b5_.returnFronStep2) {
        mode_ = HubMode::Return;
        for (const char* n : {"bagMc", "pomsy", "pomsy1", "pomsy2", "pomsy3", "pomsy4", "pomsy5", "pomsy6", "mom",
                              "duck4", "duck5", "duck6", "basketMc/quack1Anim", "basketMc1/quack1Anim",
                              "basketMc/duck4", "basketMc/duck5", "basketMc/duck6", "basketMc1", "duck41", "duck51",
                              "duck61"})
            blank(n);
        to(N.mom1, N.onPhone);
        setDuckVisibility();
        to(N.trollyMc, N.blank);
        hide(N.trollyMc2);
        hide(N.trollyMc3);
        buildReturnCases();
        buildChoiceCases();
        buildShoppingCases();
        waitCnt = 10;
        currentDemand = "comeWithTrolly";
        nextAct = true;
    } else {
        mode_ = HubMode::Farewell;
        for (const StepName& n : {N.dishMc, N.feedMc, N.homeMc, N.fugaMc, N.tableMc, N.hitBook, N.book}) hide(n);
        for (const char* n : {"pomsy", "pomsy1", "pomsy2", "pomsy3", "pomsy5", "pomsy6", "mom", "duck4", "duck5",
                              "duck6", "basketMc1", "duck41", "duck51", "duck61", "basketMc/quack1Anim"})
            blank(n);
        to(N.trollyMc, N.blank);
        to(N.trollyMc2, N.blank);
        to(N.trollyMc3, 2);
        to(N.trollyMc3_trolly, N.end);
        part(N.bagMc).mouseEnabled = false;
        to(N.mom1, N.normal);
        to(N.pomsy4, N.lookAtPomsyBack);
        buildFarewellCases();
        currentDemand = "M_thanku";
        waitCnt = 10;
        nextAct = true;
    }
}

void Step5_Marshlet::setUpScene() {
    if (auto* b = board()) b->isLevelUp = false;
    setFigure(H, N.pomsy);
    setFigure(M, N.mom);
    // The hit areas init closes; each demand opens its own.
    for (const StepName& n : N.hitAreas) off(n);
}

void Step5_Marshlet::decideFirstAction() {
    if (b5_.currentLevel1 == 0) playFrom(N.glassDoor, 2);
}

// --- bubbles --------------------------------------------------------------------------------

void Step5_Marshlet::actHintH() {
    // Every wish of Pomsy's starts her impatience once it is live.
    H.startWaiting();
    if (H.is(N.pickDuckHer)) {
        const platform::Clip* f = H.figureClip();
        on(f && f->name == N.pomsy2 ? N.pomsy2 : N.pomsy6);
    }
    if (H.is(N.askTrolly)) on(N.trollyMc2);
    if (H.is(N.pickBasket)) on(N.basketMc);
    if (H.is(N.pickDuck)) {
        if (platform::Node* d = currentDuck.get()) {
            d->mouseEnabled = true;
            d->mouseChildren = false;
        }
    }
}

void Step5_Marshlet::actHintM() {
    if (M.is(N.pickMeNMom)) on(N.hitPomsyPlace);
    if (M.is(N.bagPick)) {
        on(N.bagMc);
        M.restartWait();
    }
}

// --- the scene timer -------------------------------------------------------------------------

void Step5_Marshlet::timersAfterDemands() {
    taskUpFrame();
    if (isGone && ++goneCntr >= 10) {
        isGone = false;
        goneCntr = 0;
        b5_.currentLevel1 += 1;
        b5_.currentLevel = level::kPetRack;
        b5_.L5Score = gameScore;
        b5_.levelChanged = true;
        handOn();
        if (level::LevelController* level = controller()) level->requestActivity(level::kPetRack);
        return;
    }
    if (nextAct && ++loopCnt >= waitCnt) {
        loopCnt = 0;
        nextAct = false;
        nextActivity();
    }
    if (isCan && ++loopCntH >= 10) {
        loopCntH = 0;
        isCan = false;
        allowPicks();
        isGlow = true;
        isGlowBirdSec = b5_.birdSeObject == N.normal;
        isGlowCatSec = b5_.catSeObject == N.normal;
        isGlowDogSec = b5_.dogSeObject == N.normal;
    }
    if (isGlow) setGlow();
    if (isQuack && ++quackCnt % 5 == 0) {
        const platform::Node* d = currentDuck.get();
        playEffects(d && d->name != N.duck4 ? C.smallDuckSqueak : C.bigDuck);
    }
}

void Step5_Marshlet::later(const StepName& scene) {
    currentDemand = scene;
    loopCnt = 0;
    nextAct = true;
}

void Step5_Marshlet::nextActivity() {
    // Every scene opens the gate first.
    allowPicks();
    if (currentDemand == N.H_letsSelect) {
        if (Clip* f = H.figureClip()) f->gotoAndStop("selectCounter");
        return;
    }
    if (currentDemand == N.callScanScr) {
        holdPicks();
        if (audio::SoundCatalogue* s = sounds()) s->stopAllSoundEffects();
        b5_.currentLevel = level::kBillingCounter;
        b5_.levelChanged = true;
        handOn();
        if (level::LevelController* level = controller()) level->requestActivity(level::kBillingCounter);
        return;
    }
    if (mode_ == HubMode::Farewell) {
        farewellScene(currentDemand);
        return;
    }
    returnScene(currentDemand);
}

void Step5_Marshlet::onUp(platform::Event&) {
    if (Clip* t = partIf(N.tool)) t->x = -1000;
}

// The roll-over sound of a Next button, once per visit of the finger.
void Step5_Marshlet::onMove(platform::Event& e) {
    if (isOnBtn) return;
    isOnBtn = true;
    if (e.targetName == N.btnNext) playSound(S::SOUND_MOUSEOVER);
}

void Step5_Marshlet::onOut(platform::Event& e) {
    if (e.targetName == N.btnNext) return;
    stopSound(S::SOUND_MOUSEOVER);
    isOnBtn = false;
}

void Step5_Marshlet::pickFigure(const std::string& proxy, int frame) {
    part(proxy).gotoAndStop(frame);
    // A figure has nowhere to fly back to.
    pickAtPointer(proxy);
}

}  // namespace activities::level5
