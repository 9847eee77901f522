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

// What stands still and takes no presses until the first pass sends it on.
const char* const kBlankAtFirst[] = {"pomsy1", "dad1",   "dad2",   "duck4",  "duck5",  "duck6",      "duck7",
                                     "duck8",  "duck9",  "duck10", "duck11", "duck13", "duck14",     "duck15",
                                     "duck16", "duck17", "duck18", "duck19", "duck20", "duck21",     "flagMcAnim"};

}  // namespace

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
    buildChoreCases();
    buildPondCases();
    buildChoiceCases();
    happyEndings = {
        {{"pomsy"}, "clapWater", [this] {
             endHappyPause();
             to("pomsy", "lookAtDad");
             to("dad", "uPlaySay");
         }},
        {{"pomsy"}, "laugh", [this] {
             endHappyPause();
             afterBabyReact();
         }},
    };
    buildClosingCases();
}

Step14_Marshlet::~Step14_Marshlet() = default;

void Step14_Marshlet::setScreen() {
    if (!firstPass_) {
        setClosingScreen();
        return;
    }
    for (const char* n : kBlankAtFirst) {
        to(n, "blank");
        part(n).mouseEnabled = false;
        part(n).mouseChildren = false;
    }
    to("dad", "ExpNormalHome");
    to("pomsy", "normal");
    for (const char* n : {"floatMc", "flagMc", "hitFloat"}) off(n);
    for (const char* n : {"showerMc", "showerMc2", "homeMc", "pondFloatMc"}) hide(n);
}

void Step14_Marshlet::setUpScene() {
    b9_.isLevelUp = false;
    allowPicks();
    if (platform::Runtime* rt = runtime()) {
        sparkleHeld_ = rt->classes().create("ChoiceSparkle_Level9");
        sparkleHeld_->name = "choiceSparkle";
    }
    setFigure(H, "pomsy");
    setFigure(D, "dad");
}

void Step14_Marshlet::decideFirstAction() {
    // The pass is read again here: the lesson may have ended since the build.
    if (b9_.isPrevBackYard) {
        startClosing();
        return;
    }
    ask(D, N.wantDuckHome, {.at = {211, 116, true}, .calmUntilLive = true});
}

// --- the words of the chains -----------------------------------------------------------

void Step14_Marshlet::served(DemandChannel& ch) {
    closeBubble(ch, true);
    hand1Position("blank");
}

bool Step14_Marshlet::pomsyIs(const char* holder) const { return H.figureClip() == partIf(holder); }
bool Step14_Marshlet::dadIs(const char* holder) const { return D.figureClip() == partIf(holder); }

void Step14_Marshlet::pickAt(const std::string& proxy, int frame) {
    to(proxy, frame);
    pickAtPointer(proxy);
}

void Step14_Marshlet::nextScene(const std::string& what) {
    currentDemand = what;
    waitTime = 0;
    nextAct = true;
}

void Step14_Marshlet::endHappyPause() {
    stopSound(S::SOUND_CLAP);
    stopSound(S::SOUND_LAUGH);
}

// --- the frame's timers --------------------------------------------------------------------

void Step14_Marshlet::storyTimers() {
    if (isCan1 && ++loopCntH >= kPondWaitFrames) {
        loopCntH = 0;
        isCan1 = false;
        to("pomsy1", "normal");
        part("bubbleH").scaleX = 1;
        ask(H, N.wantDuckInWater, {.at = {505, 156, false}, .calmUntilLive = true});
    }
    if (isCan2 && ++loopCntH >= kPondWaitFrames) {
        loopCntH = 0;
        isCan2 = false;
        to("pomsy1", "checkWound");
    }
}

void Step14_Marshlet::timersAfterDemands() {
    if (nextAct && ++waitTime >= kNextSceneFrames) {
        waitTime = 0;
        nextAct = false;
        runNextScene();
        // The lesson has taken the scene down.
        if (handedOn()) return;
    }
    if (isQuack && ++quackCnt % kQuackEvery == 0) playEffects("smallDuck");
}

void Step14_Marshlet::runNextScene() {
    if (currentDemand == N.praisePomsy) {
        to("pomsy", "lookAtDad");
        to("dad", "giftFrU");
    } else if (currentDemand == N.pickDad) {
        hand1Position("dad1Lbl");
    } else if (currentDemand == N.duckSlide) {
        to("duck14", "getSlide");
        to("duck15", "getSlide");
    } else if (currentDemand == N.askToNearTub) {
        to("pomsy", "normal");
        ask(H, N.wantTub, {.at = {523, 148, false}, .calmUntilLive = true});
    } else if (currentDemand == N.callSwimmingScreen) {
        callSwimmingScreen();
    }
}

void Step14_Marshlet::callSwimmingScreen() {
    if (auto* s = sounds()) s->stopAllSoundEffects();
    handOverTo(level::kSwimmingLesson);
}

// --- bubbles ------------------------------------------------------------------------------

void Step14_Marshlet::bubbleShown(DemandChannel& ch) {
    if (&ch != &H) return;
    Clip& hint = part("bubbleH/hint");
    if (!b9_.floatColor.empty() && (H.is(N.wantFloat) || H.is(N.removeFloat))) {
        if (auto* f = hint.childAs<Clip>("float")) f->gotoAndStop(b9_.floatColor);
    } else if (!b9_.flagColor.empty() && H.is(N.wantFlag)) {
        if (auto* f = hint.childAs<Clip>("flag")) f->gotoAndStop(b9_.flagColor);
    }
}

void Step14_Marshlet::actHintH() {
    H.startWaiting();
    struct Live {
        const char* demand;
        const char* area;  // "" leaves the areas as they are
        const char* hand;  // "" leaves the hand where it is
    };
    static const Live kLive[] = {
        {"putDucksOnPond", "", "pickDucks"},
        {"clickMummaDuck", "", "clickPondDuck"},
        {"wantMudDuck", "hitDuck5place", "duck5Lbl"},
        {"wantMudDuck1", "hitDuck6place", "duck6Lbl"},
        {"wantDuckFrShower1", "hitDuck2Place", "duck2Lbl"},
        {"clickShower", "hitShowerPlace", "showerLbl"},
        {"clickShower1", "hitShowerPlace", "showerLbl"},
        {"wantDuckInWater", "hitDuck10place", "duck10Lbl"},
        {"wantFlag", "flagMc", ""},
        {"wantForBandage", "hitHandDuck", "wantForBandage"},
        {"wantFloat", "floatMc", ""},
        {"wantHandDuck", "hitHandDuck", "handDuckLbl"},
        {"removeFloat", "hitFloat", ""},
    };
    for (const Live& row : kLive) {
        if (!H.is(row.demand)) continue;
        if (*row.area) part(row.area).mouseEnabled = true;
        if (*row.hand) hand1Position(row.hand);
        return;
    }
}

void Step14_Marshlet::actHintD() {
    D.startWaiting();
    if (D.is(N.wantDuckHome)) {
        part("hitHomePlace").mouseEnabled = true;
        hand1Position("duckHomeLbl");
    }
}

}  // namespace activities::level9
