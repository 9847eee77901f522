// The hub's engine data, its two layouts, its timed waits, its bubbles and
// the carrying words both visits use.

#include "activities/level8/step10_marshlet.hpp"

#include "activities/level8/level8_sounds.hpp"
#include "activities/level8/level8_controller.hpp"
#include "platform/runtime.hpp"

namespace activities::level8 {

using platform::Clip;
using S = audio::SoundController_Level8;

namespace {

// Pomsy's poses come in two sets, the second with a "1" after each label.
const MoodLadder& pomsyImpatience() {
    // Built once from the shared ladder; a static is needed because the channel setups refer to
    // these ladders and do not build their own.
    static const MoodLadder k = withVariants(heroineLaterImpatience(), {"1"});
    return k;
}

// A missed prop: one step up, and a sobbing Pomsy stays sobbing.
const MoodLadder& pomsyWrongDrop() {
    using enum LabelTest;
    // The variant lets one pair of rows serve both figures: normal goes to tense, and normal1 to
    // tense1. Sobbing has no row, which is what keeps her there.
    static const MoodLadder k = withVariants(
        {
            {Is, {"normal", "watch"}, MoodMove::ToLabel, "tense", "tense"},
            {Is, {"tense"}, MoodMove::ToLabel, "sobbing", "sob"},
        },
        {"1"});
    return k;
}

const MoodLadder& brisaImpatience() {
    using enum LabelTest;
    // Waiting takes Brisa from normal to tense to sobbing and then back to tense, so she swings
    // between the last two and does not calm down by herself. Contains rows name no target: they
    // step one frame, so the normal, tense and sobbing versions of a pose must lie on neighbouring
    // frames in that order. ExpNormalDuck2, for one, matches ExpNormal and moves to the frame
    // after it.
    static const MoodLadder k{
        {Is, {"normal"}, MoodMove::ToLabel, "tense", "tenseBrisa"},
        {Is, {"tense"}, MoodMove::ToLabel, "sobbing", "sobBrisa"},
        {Is, {"sobbing"}, MoodMove::ToLabel, "tense", "tenseBrisa"},
        {Contains, {"ExpNormal"}, MoodMove::NextFrame, "", "tenseBrisa"},
        {Contains, {"ExpTense"}, MoodMove::NextFrame, "", "sobBrisa"},
        {Contains, {"ExpSobbing"}, MoodMove::PrevFrame, "", "tenseBrisa"},
        {Contains, {"normalSit"}, MoodMove::NextFrame, "", "tenseBrisa"},
        {Contains, {"tenseSit"}, MoodMove::NextFrame, "", "sobBrisa"},
        {Contains, {"sobbingSit"}, MoodMove::PrevFrame, "", "tenseBrisa"},
        {Is, {"normalWithPhoneRinging"}, MoodMove::ToLabel, "tenseWithPhoneRinging", "tenseBrisa"},
        {Is, {"tenseWithPhoneRinging"}, MoodMove::ToLabel, "sobWithPhoneRinging", "sobBrisa"},
        {Is, {"sobWithPhoneRinging"}, MoodMove::ToLabel, "tenseWithPhoneRinging", "tenseBrisa"},
    };
    return k;
}

const MoodLadder& brisaWrongDrop() {
    using enum LabelTest;
    // Just her sitting poses react to a missed prop. In sobbingSit, or standing, no row matches
    // and her pose stays.
    static const MoodLadder k{
        {Contains, {"normalSit"}, MoodMove::NextFrame, "", "tenseBrisa"},
        {Contains, {"tenseSit"}, MoodMove::NextFrame, "", "sobBrisa"},
    };
    return k;
}

ChannelSetup heroine() {
    // The reaction counts whenever the demand is live, bubble or not.
    return heroineChannel(pomsyImpatience(), {{"", S::SOUND_SOB, {"sobbing", "ExpSobbing"}},
                                              {"", S::SOUND_WATCH, {"watch", "ExpTense"}},
                                              {"", S::SOUND_TENSED, {"tense", "ExpTense"}}})
        .upsetByWrongDrop(pomsyWrongDrop())
        .impatientWhileWaiting();
}

ChannelSetup friendBrisa() {
    // The setup holds plain pointers to the ladders, so the functions above must go on returning
    // statics and never temporaries.
    return {.id = "K",
            .bubble = "bubbleK",
            .impatience = &brisaImpatience(),
            .wrongDrop = &brisaWrongDrop(),
            .wrongDropResetsWait = true,
            .impatienceNeedsLive = false,
            .loopSounds = {{"", S::SOUND_BRISASOBB, {"sob", "ExpSobbing"}},
                           {"", S::SOUND_BRISATENSE, {"tense", "ExpTense"}}}};
}

}  // namespace

// Runs before the base class is built, as the argument to its constructor, so it may not read any
// member of the step.
StepParams Step10_Marshlet::stepParams() {
    StepParams p;
    p.startDelay = 5;
    // Props click in pickProp: the same proxy also carries ducklings, which pick silently.
    p.pickKey = "";
    p.selectionSound = S::SOUND_SELECTION;
    // The level-complete screen saves; the level's counter shows the coins.
    p.levelUpSaves = false;
    p.levelUpScore = LevelUpScore::LevelCounter;
    p.levelUpSound = S::SOUND_LEVEL_UP;
    // hand1 guides by its labels; there is no numbered hand.
    p.guidingHand = "";
    p.characterProxies = {"DPomsy", "DBrisa", "DDuckALL"};
    return p;
}

Step10_Marshlet::Step10_Marshlet(level::Level8Board& board)
    : ActivityStep(stepParams()), H(addChannel(heroine())), K(addChannel(friendBrisa())), b8_(board) {
    setSoundCues(soundCueTable());
    useNames(N);
    useCueKeys(C);
    buildHappyEndings();
}

// --- the two layouts ---------------------------------------------------------------------

void Step10_Marshlet::setScreen() {
    // Read once, here. decideFirstAction and the choice of cases below rely on it, so setScreen
    // has to run before them. A count of 0 gives the first layout, anything else the second;
    // replayResets brings the first one back.
    visit_ = b8_.activityDoneCnt1;
    // A blank figure is still on the stage. Both mouse flags are cleared, one for the clip and one
    // for what is inside it, so that it cannot swallow a press meant for something beneath.
    auto blankOff = [this](const StepName& n) {
        to(n, N.blank);
        part(n).mouseEnabled = false;
        part(n).mouseChildren = false;
    };
    to(N.duckNewDuck, N.blank);
    for (const StepName& n : {N.pomsy1, N.brisa, N.duck1, N.duck2, N.duck3, N.duck11, N.duck21, N.duck31, N.duck32})
        blankOff(n);
    hide(N.brinseaMc);
    hide(N.homeCenter);
    for (const StepName& n : {N.duckHome, N.briGlowMc, N.disheshMc, N.waterMug, N.brewerFood, N.foodBoxMc}) off(n);
    for (const StepName& n : {N.dish1, N.dish2, N.dish3, N.quackMc}) to(n, N.blank);
    to(N.switchMc, 1);
    // On the first visit the sheet, paper and bag are still to be placed, so the placed versions
    // are hidden and the props wait, closed to presses. On the second they are already in place,
    // and it is the loose props that are hidden.
    if (visit_ == 0) {
        blankOff(N.pomsy);
        blankOff(N.brisa1);
        hide(N.woodSheet);
        hide(N.paperSheetMc);
        hide(N.treeBag);
        off(N.treeBagPack);
        off(N.shhetMc);
        off(N.paperMc);
    } else {
        to(N.brisa1, N.pamperDuck);
        part(N.brisa1).mouseEnabled = false;
        playEffects(C.duckPositive);
        playEffects(C.smallDuck);
        show(N.woodSheet);
        show(N.paperSheetMc);
        show(N.treeBag);
        to(N.treeBag, 2);
        hide(N.treeBagPack);
        hide(N.shhetMc);
        hide(N.paperMc);
    }
    // Cases are built for one visit alone, so a demand from the other visit finds none here.
    if (visit_ == 0) buildVisit0Cases();
    else buildVisit1Cases();
}

void Step10_Marshlet::setUpScene() {
    b8_.starFlag = false;
    allowPicks();
    setFigure(H, N.pomsy);
    setFigure(K, N.brisa);
    // The hit areas; none takes presses until its demand opens it.
    for (const StepName& n : N.hitAreas) off(n);
    to(N.lightAnim, N.blank);
    to(N.sparkle, 1);
}

// On the first visit nothing is asked yet: Pomsy walks in as pomsy1, and the story goes on when
// her entrance clip calls comeInHallFirstDone. Her channel is moved to pomsy1, since setUpScene
// left it on the blank pomsy. The second visit starts with a demand at once.
void Step10_Marshlet::decideFirstAction() {
    if (visit_ == 0) {
        setFigure(H, N.pomsy1);
        on(N.pomsy1);
        to(N.pomsy1, N.comeInHallFirst);
    } else {
        setFigure(H, N.pomsy);
        // A press anywhere on her counts as a press on her.
        on(N.pomsy);
        ask(H, N.wantGlowTbl, {.at = {535, 148, false}, .calmUntilLive = true});
    }
}

// --- demands ------------------------------------------------------------------------------

void Step10_Marshlet::served(DemandChannel& ch) { closeBubble(ch, true); }

// Opens to presses what the current demand needs. For a demand met by carrying, that is the prop:
// wantGlowTbl opens briGlowMc, and actProp opens the place to drop it once it is picked up. For
// one met by pressing, it is the hit area, with the hand pointing there from the start. A demand
// without a branch just starts its wait.
void Step10_Marshlet::actHintH() {
    H.startWaiting();
    const std::string& d = H.demand();
    if (d == N.wantWoodSheet) on(N.shhetMc);
    else if (d == N.wantPaper) { on(N.paperMc); to(N.duckNewDuck, N.roamAround1); }
    else if (d == N.wantDuckFrPamper) { on(N.hitduck20Place); hand1Position(N.duck02Lbl); }
    else if (d == N.wantPlastickBag) { on(N.hitBagPack); hand1Position(N.bagPacketLbl); }
    else if (d == N.wantGlowTbl) on(N.briGlowMc);
    else if (d == N.wantDishesh) on(N.disheshMc);
    else if (d == N.wantWater) on(N.waterMug);
    else if (d == N.wantWaterDuck) { to(N.pomsy, N.normal); on(N.duck11); hand1Position(N.duck11Lbl); }
    else if (d == N.wantBrewer) on(N.brewerFood);
    else if (d == N.wantStrtFood) on(N.foodBoxMc);
    else if (d == N.wantHomeDec) on(N.duckHome);
    else if (d == N.wantAllDucks) { on(N.hitAllDucks); hand1Position(N.allDucksLbl); }
    else if (d == N.clickFrBrLight) { on(N.hitTbleLight); hand1Position(N.lightHitLbl); }
    else if (d == N.wantLighOff) { on(N.hitSwitchPlace); hand1Position(N.switchLbl); }
}

// The same for Brisa. wantSofa moves the hand and opens nothing here; foodForDuck uses the same
// food box as Pomsy's wantStrtFood.
void Step10_Marshlet::actHintK() {
    K.startWaiting();
    const std::string& d = K.demand();
    if (d == N.wantSofa) hand1Position(N.brisaLbl);
    else if (d == N.brisaWantDuck) { on(N.hitDuck21Place); hand1Position(N.duck210Lbl); }
    else if (d == N.foodForDuck) on(N.foodBoxMc);
    else if (d == N.pickPhone) { on(N.hitBrisaPlace); hand1Position(N.toHer); }
}

// --- carrying ------------------------------------------------------------------------------

namespace {

// One carried prop: its label on the drag proxy, the demand it answers, the area to open and the
// hand's label there. Pointers to members let the table be constant while the names come from the
// step's own N.
struct PropRow {
    const StepName Step10Names::*label;
    const StepName Step10Names::*demand;
    const StepName Step10Names::*area;
    const StepName Step10Names::*hand;
    bool parksTip;
};

constexpr PropRow kPropRows[] = {
    {&Step10Names::shhetMc, &Step10Names::wantWoodSheet, &Step10Names::hitSheetPlace, &Step10Names::sheetLbl, false},
    {&Step10Names::briGlowMc, &Step10Names::wantGlowTbl, &Step10Names::hitTblPlace, &Step10Names::tableLbl, false},
    {&Step10Names::disheshMc, &Step10Names::wantDishesh, &Step10Names::hitDishPlace, &Step10Names::dishLbl, false},
    {&Step10Names::waterMug, &Step10Names::wantWater, &Step10Names::hitWaterPlace, &Step10Names::waterLbl, true},
    {&Step10Names::brewerFood, &Step10Names::wantBrewer, &Step10Names::hitBrewerPlace, &Step10Names::brewLbl, true},
    {&Step10Names::foodBoxMc, &Step10Names::wantStrtFood, &Step10Names::hitFoodBxPlace, &Step10Names::feedBxLbl, true},
    {&Step10Names::duckHome, &Step10Names::wantHomeDec, &Step10Names::hitHomePlace, &Step10Names::homeLbl, false},
};

}  // namespace

// The order counts. The proxy must show its label before actProp, which reads it back, and the
// tool's x of 1000 must be set first too, because actProp may replace it with -500.
void Step10_Marshlet::pickProp(const std::string& label) {
    hide(pressedName());
    part(N.tool).x = 1000;
    to(N.dragMc, label);
    // The box has one look for each food, so the proxy's inner clip is set to the chosen one after
    // the box itself is showing.
    if (label == N.foodBoxMc) to(N.dragMc_foodBoxMcDrag, b8_.duckFood);
    playEffects(C.click);
    actProp();
    if (platform::Runtime* rt = runtime()) {
        // Placed at the pointer at once, as the drag would a frame later.
        const platform::Point p = stageToLocal(rt->pointer().position());
        part(N.dragMc).x = p.x;
        part(N.dragMc).y = p.y;
    }
}

// Opens the drop area when the carried prop is the one Pomsy wants. Holding waterMug while she
// asks for wantWater opens hitWaterPlace, points the hand there and sets the tool's x to -500;
// with the wrong prop nothing opens. Brisa's demands are not looked at, so the food box carried
// for her opens no area here.
void Step10_Marshlet::actProp() {
    const std::string label = labelOf(N.dragMc);
    if (!live(H)) return;
    for (const PropRow& r : kPropRows) {
        if (label != N.*r.label || !H.is(N.*r.demand)) continue;
        on(N.*r.area);
        hand1Position(N.*r.hand);
        if (r.parksTip) part(N.tool).x = -500;
    }
}

// Undoes actProp by the same test, closing the area and blanking the hand. The proxy must still
// show the prop's label, and the demand must still be live, or no row is found.
void Step10_Marshlet::undoPick() {
    const std::string label = labelOf(N.dragMc);
    if (!live(H)) return;
    for (const PropRow& r : kPropRows) {
        if (label != N.*r.label || !H.is(N.*r.demand)) continue;
        off(N.*r.area);
        hand1Position(N.blank);
    }
}

// A label wins over the frame number, which counts just when the label is empty. The pose is set
// before the pick, so the proxy never follows the pointer in its old look.
void Step10_Marshlet::pickDirect(const std::string& proxy, int frame, const std::string& label) {
    Clip& p = part(proxy);
    if (label.empty()) p.gotoAndStop(frame);
    else p.gotoAndStop(label);
    // A figure or a duckling has nowhere to fly back to.
    pickAtPointer(proxy);
}

// --- the per-frame waits ------------------------------------------------------------------------

void Step10_Marshlet::storyTimers() {
    // This wait and the two below count on one field, loopCntH, so one at a time may be on. The
    // flag is dropped as the count ends, so the kiss starts once, on the fifteenth frame.
    if (isCan) {
        ++loopCntH;
        if (loopCntH >= 15) {
            loopCntH = 0;
            isCan = false;
            to(N.pomsy1, N.kissAnim);
        }
    }
    if (nextAct1) {
        ++waitTime;
        if (waitTime >= 10) {
            // Flag and count are cleared before nextActivity, so a new wait begun in there would
            // not be wiped out.
            nextAct1 = false;
            waitTime = 0;
            nextActivity();
            // nextActivity may have handed the step on; the timers below must then leave its
            // figures alone.
            if (handedOn()) return;
        }
    }
    if (isCan1) {
        ++loopCntH;
        // The test is for equality, so the count must start below 25 and rise by one a frame.
        // Picks are allowed again before the last demand is asked, or it could not be answered.
        if (loopCntH == 25) {
            loopCntH = 0;
            isCan1 = false;
            to(N.quackMc, N.blank);
            to(N.duck11, N.normal);
            to(N.duck32, N.normal);
            allowPicks();
            to(N.pomsy1, N.normal1);
            ask(H, N.wantLighOff, {.calmUntilLive = true});
        }
    }
    if (isCan2) {
        ++loopCntH;
        if (loopCntH == 50) {
            loopCntH = 0;
            isCan2 = false;
            to(N.brisa, N.brisaCome);
        }
    }
    // Set afresh each frame, so the panel follows the carrying without any pick or drop having to
    // tell it.
    if (carried()) on(N.soundPannel);
    else off(N.soundPannel);
    if (isQuack) {
        ++quackCnt;
        // Sounds on counts 25, 50, 75 and so on while isQuack is set. The count is not cleared
        // here.
        if (quackCnt % 25 == 0) playEffects(C.smallDuck);
    }
}

// Forty frames of laughing at the least; each ending stops the cheer's
// loops and calms Pomsy.
void Step10_Marshlet::buildHappyEndings() {
    auto endLaugh = [this] {
        stopSound(S::SOUND_CLAP);
        stopSound(S::SOUND_LAUGH);
    };
    // Each entry pairs a figure and its laughing pose with what follows. The first moves Pomsy to
    // another pose and asks nothing, the second asks for wantWaterDuck, and the third ends the
    // step.
    happyEndings = {
        {{"pomsy"}, "dwnLaugh", [this, endLaugh] {
             endLaugh();
             to(N.pomsy, N.ntStarted);
         }},
        {{"pomsy"}, "lookDwnLaugh", [this, endLaugh] {
             endLaugh();
             to(N.pomsy, N.hLookAtDuck);
             ask(H, N.wantWaterDuck, {.calmUntilLive = true});
         }},
        {{"pomsy1"}, "laughEnd", [this, endLaugh] {
             endLaugh();
             finish();
         }},
    };
}

// Runs ten frames after nextAct1 is set and picks its branch by currentDemand, which must hold the
// right name by then; with any other name nothing happens.
void Step10_Marshlet::nextActivity() {
    if (currentDemand == N.brisaDropDuck) {
        to(N.brisa, N.dropDuckOnFloor);
        to(N.pomsy, N.normal);
        setFigure(K, N.brisa);
        on(N.brisa);
        // Asked after the channel is pointed at brisa and she is open to presses, so the new
        // demand belongs to the figure on show.
        ask(K, N.foodForDuck, {.at = {348, 99, false}, .calmUntilLive = true});
    } else if (currentDemand == N.callLevelup) {
        // Puts pomsy1 in the laughEnd pose that the third happy ending waits for. Restarting the
        // pause gives the laugh its full length before that ending calls finish().
        to(N.pomsy1, N.laughEnd);
        playEffects(C.laugh);
        restartHappyPause();
    }
}

}  // namespace activities::level8
