// The backyard's engine data, its set-up, its timers and the words its
// chains are told in.

#include "activities/level9/step14_marshlet.hpp"

#include "activities/level9/level9_sounds.hpp"
#include "audio/sound_catalogue.hpp"
#include "activities/level9/level9_controller.hpp"
#include "platform/runtime.hpp"

namespace activities::level9 {

using platform::Clip;
using S = audio::SoundController_Level9;

namespace {

// Pomsy's impatience in the backyard plays its own copies of the mood
// sounds, by id; a wrongly dropped flag or float plays the keys instead.
const MoodLadder& backyardImpatience() {
    using enum LabelTest;
    using enum MoodMove;
    // Waiting takes her from normal to watch, tense and sobbing, and from sobbing back to tense,
    // so she swings between the last two and this ladder does not calm her. The Exp rows move by
    // frames instead of labels: forward from ExpNormal and ExpTense, back from ExpSobbing.
    static const MoodLadder ladder{
        {Is, {"normal"}, ToLabel, "watch", "", false, S::SOUND_WATCH1},
        {Is, {"watch"}, ToLabel, "tense", "", false, S::SOUND_TENSED1},
        {Is, {"tense"}, ToLabel, "sobbing", "", false, S::SOUND_SOB1},
        {Is, {"sobbing"}, ToLabel, "tense", "", false, S::SOUND_TENSED1},
        {Contains, {"ExpNormal"}, NextFrame, "", "", false, S::SOUND_TENSED1},
        {Contains, {"ExpTense"}, NextFrame, "", "", false, S::SOUND_SOB1},
        {Contains, {"ExpSobbing"}, PrevFrame, "", "", false, S::SOUND_TENSED1},
    };
    return ladder;
}

std::vector<LoopSoundRule> moodSoundsOfPomsy() {
    std::vector<LoopSoundRule> rules;
    for (int id : {S::SOUND_WATCH, S::SOUND_WATCH1, S::SOUND_WATCH2}) rules.push_back({"", id, {"watch"}});
    for (int id : {S::SOUND_TENSED, S::SOUND_TENSED1, S::SOUND_TENSED2})
        rules.push_back({"", id, {"tense", "ExpTense"}});
    for (int id : {S::SOUND_SOB, S::SOUND_SOB1, S::SOUND_SOB2}) rules.push_back({"", id, {"sobbing", "ExpSobbing"}});
    return rules;
}

ChannelSetup pomsyChannel() {
    return heroineChannel(backyardImpatience(), moodSoundsOfPomsy())
        .upsetByWrongDrop(heroineWrongDrop())
        .impatientWhileWaiting();
}

ChannelSetup dadChannel() {
    return {.id = "D",
            .bubble = "bubbleD",
            .impatience = &dadImpatience(),
            .wrongDrop = &dadImpatience(),
            .impatienceNeedsLive = false};
}

}  // namespace

// Called to build the base class, before the step's own members exist, so it may use none of them.
StepParams Step14_Marshlet::stepParams() {
    StepParams p;
    p.startDelay = 10;
    p.happyWait = 50;
    p.selectionSound = S::SOUND_SELECTION;
    // The level-complete screen saves the record when it pays.
    p.levelUpSaves = false;
    p.levelUpSound = S::SOUND_LEVEL_UP;
    // Only the flag and the float fly back; everyone else stays on the finger.
    p.characterProxies = {"DPomsy", "DDuckHome", "DDad", "DMudDuck", "DDuck", "DDuck2", "DDuckAll", "DDuckAllthree"};
    // hand1 guides by its labels; there is no numbered hand.
    p.guidingHand = "";
    // Areas that start off are turned on when their demand is ready: hitHomePlace, for one, by
    // actHintD once Dad's bubble is up. hitFloat is not listed, because setScreen and
    // setClosingScreen turn it off themselves.
    p.offAtStart = {"hitHomePlace",  "hitOnFloorPlace", "hitDad1Place",   "hitDad2Place",       "hitDadPlace",
                    "hitDuck5place", "hitDuck6place",   "hitDuck7place",  "hitDuck2Place",      "hitDuck8place",
                    "hitShowerPlace", "hitBothDuck",    "hitInWaterPlace", "hitPomsy1Place",    "hitDuck9place",
                    "hitFlagPlace",  "hitHandDuck",     "hitDuckPamperPlace", "hitDuck20place"};
    return p;
}

Step14_Marshlet::Step14_Marshlet(level::Level9Board& board)
    : ActivityStep(stepParams()), H(addChannel(pomsyChannel())), D(addChannel(dadChannel())), b9_(board) {
    firstPass_ = !b9_.isPrevBackYard;
    setSoundCues(soundCueTable());
    useNames(N);
    useCueKeys(C);
    buildChoreCases();
    buildPondCases();
    buildChoiceCases();
    happyEndings = {
        {{"pomsy"}, "clapWater", [this] {
             endHappyPause();
             to(N.pomsy, N.lookAtDad);
             to(N.dad, N.uPlaySay);
         }},
        {{"pomsy"}, "laugh", [this] {
             endHappyPause();
             afterBabyReact();
         }},
    };
    // Has to come after the assignment to happyEndings: it appends the clap and endLaugh entries,
    // which the assignment would wipe out if it ran later.
    buildClosingCases();
}

Step14_Marshlet::~Step14_Marshlet() = default;

void Step14_Marshlet::setScreen() {
    if (!firstPass_) {
        setClosingScreen();
        return;
    }
    // What stands still and takes no presses until the first pass sends it on.
    for (const StepName& n : N.blankAtFirst) {
        to(n, N.blank);
        part(n).mouseEnabled = false;
        part(n).mouseChildren = false;
    }
    to(N.dad, N.ExpNormalHome);
    to(N.pomsy, N.normal);
    // floatMc and flagMc are switched off here, not hidden: actHintH makes them live when the
    // wantFloat or wantFlag bubble is up.
    for (const StepName& n : {N.floatMc, N.flagMc, N.hitFloat}) off(n);
    for (const StepName& n : {N.showerMc, N.showerMc2, N.homeMc, N.pondFloatMc}) hide(n);
}

void Step14_Marshlet::setUpScene() {
    b9_.isLevelUp = false;
    allowPicks();
    if (platform::Runtime* rt = runtime()) {
        sparkleHeld_ = rt->classes().create("ChoiceSparkle_Level9");
        sparkleHeld_->name = "choiceSparkle";
    }
    setFigure(H, N.pomsy);
    setFigure(D, N.dad);
}

void Step14_Marshlet::decideFirstAction() {
    // The pass is read again here: the lesson may have ended since the build.
    if (b9_.isPrevBackYard) {
        startClosing();
        return;
    }
    // The first pass opens with Dad's request. When its bubble is up, actHintD turns on
    // hitHomePlace and moves the hand to duckHomeLbl.
    ask(D, N.wantDuckHome, {.at = {211, 116, true}, .calmUntilLive = true});
}

// --- the words of the chains -----------------------------------------------------------

void Step14_Marshlet::served(DemandChannel& ch) {
    closeBubble(ch, true);
    hand1Position(N.blank);
}

// Compares the clips themselves, not names. Pomsy has more than one holder and setFigure says
// which one H follows, so a case guarded by pomsy1 matches only while H follows that holder;
// startClosing sets it for the second pass.
bool Step14_Marshlet::pomsyIs(const StepName& holder) const { return H.figureClip() == partIf(holder); }
bool Step14_Marshlet::dadIs(const StepName& holder) const { return D.figureClip() == partIf(holder); }

// The proxy's frame is set before it goes to the pointer, so the picture from an earlier pick is
// not carried along.
void Step14_Marshlet::pickAt(const std::string& proxy, int frame) {
    to(proxy, frame);
    pickAtPointer(proxy);
}

// The name given has to be one that runNextScene tests, or the wait ends with nothing happening. A
// second call before the wait is over replaces the first demand and starts the count from 0 again.
void Step14_Marshlet::nextScene(const std::string& what) {
    currentDemand = what;
    waitTime = 0;
    nextAct = true;
}

// Stops both sounds, whichever is playing: startClosing begins a laugh and a clap, endActivity
// only a laugh.
void Step14_Marshlet::endHappyPause() {
    stopSound(S::SOUND_CLAP);
    stopSound(S::SOUND_LAUGH);
}

// --- the frame's timers --------------------------------------------------------------------

void Step14_Marshlet::storyTimers() {
    // loopCntH advances here only while isCan1 is set, because && skips the increment otherwise.
    // isCan2 below uses the same counter, so the two must not be set together, or it would rise
    // twice a frame. Started at 0, the wait ends when the count reaches kPondWaitFrames.
    if (isCan1 && ++loopCntH >= kPondWaitFrames) {
        loopCntH = 0;
        isCan1 = false;
        to(N.pomsy1, N.normal);
        part(N.bubbleH).scaleX = 1;
        ask(H, N.wantDuckInWater, {.at = {505, 156, false}, .calmUntilLive = true});
    }
    if (isCan2 && ++loopCntH >= kPondWaitFrames) {
        loopCntH = 0;
        isCan2 = false;
        to(N.pomsy1, N.checkWound);
    }
}

void Step14_Marshlet::timersAfterDemands() {
    if (nextAct && ++waitTime >= kNextSceneFrames) {
        waitTime = 0;
        // Cleared before the scene runs, so a scene that leads to another nextScene call keeps its
        // new request.
        nextAct = false;
        runNextScene();
        // The lesson has taken the scene down.
        if (handedOn()) return;
    }
    // Quacks each time the count reaches a multiple of kQuackEvery. The count is not reset here,
    // so after a pause it goes on from where it stood.
    if (isQuack && ++quackCnt % kQuackEvery == 0) playEffects(C.smallDuck);
}

void Step14_Marshlet::runNextScene() {
    if (currentDemand == N.praisePomsy) {
        to(N.pomsy, N.lookAtDad);
        to(N.dad, N.giftFrU);
    } else if (currentDemand == N.pickDad) {
        hand1Position(N.dad1Lbl);
    } else if (currentDemand == N.duckSlide) {
        to(N.duck14, N.getSlide);
        to(N.duck15, N.getSlide);
    } else if (currentDemand == N.askToNearTub) {
        to(N.pomsy, N.normal);
        ask(H, N.wantTub, {.at = {523, 148, false}, .calmUntilLive = true});
    } else if (currentDemand == N.callSwimmingScreen) {
        callSwimmingScreen();
    }
}

void Step14_Marshlet::callSwimmingScreen() {
    // Silence comes before the hand-over. timersAfterDemands then leaves at once, so the quack
    // timer cannot start a new sound after this stop.
    if (auto* s = sounds()) s->stopAllSoundEffects();
    handOverTo(level::kSwimmingLesson);
}

// --- bubbles ------------------------------------------------------------------------------

void Step14_Marshlet::bubbleShown(DemandChannel& ch) {
    if (&ch != &H) return;
    Clip& hint = part(N.bubbleH_hint);
    // With a colour chosen, the picture in Pomsy's hint is set to it, so she asks for the very
    // float or flag that was picked. If none is chosen the hint keeps the frame it has.
    if (!b9_.floatColor.empty() && (H.is(N.wantFloat) || H.is(N.removeFloat))) {
        if (auto* f = hint.childAs<Clip>("float")) f->gotoAndStop(b9_.floatColor);
    } else if (!b9_.flagColor.empty() && H.is(N.wantFlag)) {
        if (auto* f = hint.childAs<Clip>("flag")) f->gotoAndStop(b9_.flagColor);
    }
}

void Step14_Marshlet::actHintH() {
    H.startWaiting();
    using Name = const StepName Step14Names::*;
    struct Live {
        Name demand;
        Name area;  // null leaves the areas as they are
        Name hand;  // null leaves the hand where it is
    };
    static const Live kLive[] = {
        {&Step14Names::putDucksOnPond, nullptr, &Step14Names::pickDucks},
        {&Step14Names::clickMummaDuck, nullptr, &Step14Names::clickPondDuck},
        {&Step14Names::wantMudDuck, &Step14Names::hitDuck5place, &Step14Names::duck5Lbl},
        {&Step14Names::wantMudDuck1, &Step14Names::hitDuck6place, &Step14Names::duck6Lbl},
        {&Step14Names::wantDuckFrShower1, &Step14Names::hitDuck2Place, &Step14Names::duck2Lbl},
        {&Step14Names::clickShower, &Step14Names::hitShowerPlace, &Step14Names::showerLbl},
        {&Step14Names::clickShower1, &Step14Names::hitShowerPlace, &Step14Names::showerLbl},
        {&Step14Names::wantDuckInWater, &Step14Names::hitDuck10place, &Step14Names::duck10Lbl},
        {&Step14Names::wantFlag, &Step14Names::flagMc, nullptr},
        {&Step14Names::wantForBandage, &Step14Names::hitHandDuck, &Step14Names::wantForBandage},
        {&Step14Names::wantFloat, &Step14Names::floatMc, nullptr},
        {&Step14Names::wantHandDuck, &Step14Names::hitHandDuck, &Step14Names::handDuckLbl},
        {&Step14Names::removeFloat, &Step14Names::hitFloat, nullptr},
    };
    // The first matching row is applied and the search ends. wantDuckInWater turns on
    // hitDuck10place and moves the hand to duck10Lbl; wantFlag turns on flagMc and leaves the hand
    // alone. A demand without a row changes neither.
    for (const Live& row : kLive) {
        if (!H.is(N.*row.demand)) continue;
        if (row.area) part(N.*row.area).mouseEnabled = true;
        if (row.hand) hand1Position(N.*row.hand);
        return;
    }
}

void Step14_Marshlet::actHintD() {
    D.startWaiting();
    if (D.is(N.wantDuckHome)) {
        part(N.hitHomePlace).mouseEnabled = true;
        hand1Position(N.duckHomeLbl);
    }
}

}  // namespace activities::level9
