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
    static const MoodLadder k = withVariants(heroineLaterImpatience(), {"1"});
    return k;
}

// A missed prop: one step up, and a sobbing Pomsy stays sobbing.
const MoodLadder& pomsyWrongDrop() {
    using enum LabelTest;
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
    return {.id = "K",
            .bubble = "bubbleK",
            .impatience = &brisaImpatience(),
            .wrongDrop = &brisaWrongDrop(),
            .wrongDropResetsWait = true,
            .impatienceNeedsLive = false,
            .loopSounds = {{"", S::SOUND_BRISASOBB, {"sob", "ExpSobbing"}},
                           {"", S::SOUND_BRISATENSE, {"tense", "ExpTense"}}}};
}

// The hit areas; none takes presses until its demand opens it.
const char* const kHitAreas[] = {
    "hitSitPomsy",   "hitSheetPlace",  "hitduck20Place", "hitBrisa1Place", "hitDuck21Place", "hitBagPack",
    "hitTblPlace",   "hitDownDuckPlace", "hitBrisaPlace", "hitDishPlace",  "hitWaterPlace",  "hitDuckPlace",
    "hitBrewerPlace", "hitFoodBxPlace", "hitPomsy1Place", "hitHomePlace",  "hitAllDucks",    "hitHomeInPlace",
    "hitTbleLight",  "hitSwitchPlace"};

}  // namespace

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
    buildHappyEndings();
}

// --- the two layouts ---------------------------------------------------------------------

void Step10_Marshlet::setScreen() {
    visit_ = b8_.activityDoneCnt1;
    auto blankOff = [this](const char* n) {
        to(n, "blank");
        part(n).mouseEnabled = false;
        part(n).mouseChildren = false;
    };
    to("duckNewDuck", "blank");
    for (const char* n : {"pomsy1", "brisa", "duck1", "duck2", "duck3", "duck11", "duck21", "duck31", "duck32"})
        blankOff(n);
    hide("brinseaMc");
    hide("homeCenter");
    for (const char* n : {"duckHome", "briGlowMc", "disheshMc", "waterMug", "brewerFood", "foodBoxMc"}) off(n);
    for (const char* n : {"dish1", "dish2", "dish3", "quackMc"}) to(n, "blank");
    to("switchMc", 1);
    if (visit_ == 0) {
        blankOff("pomsy");
        blankOff("brisa1");
        hide("woodSheet");
        hide("paperSheetMc");
        hide("treeBag");
        off("treeBagPack");
        off("shhetMc");
        off("paperMc");
    } else {
        to("brisa1", "pamperDuck");
        part("brisa1").mouseEnabled = false;
        playEffects("duckPositive");
        playEffects("smallDuck");
        show("woodSheet");
        show("paperSheetMc");
        show("treeBag");
        to("treeBag", 2);
        hide("treeBagPack");
        hide("shhetMc");
        hide("paperMc");
    }
    if (visit_ == 0) buildVisit0Cases();
    else buildVisit1Cases();
}

void Step10_Marshlet::setUpScene() {
    b8_.starFlag = false;
    allowPicks();
    setFigure(H, "pomsy");
    setFigure(K, "brisa");
    for (const char* n : kHitAreas) off(n);
    to("lightAnim", "blank");
    to("sparkle", 1);
}

void Step10_Marshlet::decideFirstAction() {
    if (visit_ == 0) {
        setFigure(H, "pomsy1");
        on("pomsy1");
        to("pomsy1", "comeInHallFirst");
    } else {
        setFigure(H, "pomsy");
        // A press anywhere on her counts as a press on her.
        on("pomsy");
        ask(H, N.wantGlowTbl, {.at = {535, 148, false}, .calmUntilLive = true});
    }
}

// --- demands ------------------------------------------------------------------------------

void Step10_Marshlet::served(DemandChannel& ch) { closeBubble(ch, true); }

void Step10_Marshlet::actHintH() {
    H.startWaiting();
    const std::string& d = H.demand();
    if (d == N.wantWoodSheet) on("shhetMc");
    else if (d == N.wantPaper) { on("paperMc"); to("duckNewDuck", "roamAround1"); }
    else if (d == N.wantDuckFrPamper) { on("hitduck20Place"); hand1Position("duck02Lbl"); }
    else if (d == N.wantPlastickBag) { on("hitBagPack"); hand1Position("bagPacketLbl"); }
    else if (d == N.wantGlowTbl) on("briGlowMc");
    else if (d == N.wantDishesh) on("disheshMc");
    else if (d == N.wantWater) on("waterMug");
    else if (d == N.wantWaterDuck) { to("pomsy", "normal"); on("duck11"); hand1Position("duck11Lbl"); }
    else if (d == N.wantBrewer) on("brewerFood");
    else if (d == N.wantStrtFood) on("foodBoxMc");
    else if (d == N.wantHomeDec) on("duckHome");
    else if (d == N.wantAllDucks) { on("hitAllDucks"); hand1Position("allDucksLbl"); }
    else if (d == N.clickFrBrLight) { on("hitTbleLight"); hand1Position("lightHitLbl"); }
    else if (d == N.wantLighOff) { on("hitSwitchPlace"); hand1Position("switchLbl"); }
}

void Step10_Marshlet::actHintK() {
    K.startWaiting();
    const std::string& d = K.demand();
    if (d == N.wantSofa) hand1Position("brisaLbl");
    else if (d == N.brisaWantDuck) { on("hitDuck21Place"); hand1Position("duck210Lbl"); }
    else if (d == N.foodForDuck) on("foodBoxMc");
    else if (d == N.pickPhone) { on("hitBrisaPlace"); hand1Position("toHer"); }
}

// --- carrying ------------------------------------------------------------------------------

namespace {

struct PropRow {
    const char* label;
    const char* demand;
    const char* area;
    const char* hand;
    bool parksTip;
};

constexpr PropRow kPropRows[] = {
    {"shhetMc", "wantWoodSheet", "hitSheetPlace", "sheetLbl", false},
    {"briGlowMc", "wantGlowTbl", "hitTblPlace", "tableLbl", false},
    {"disheshMc", "wantDishesh", "hitDishPlace", "dishLbl", false},
    {"waterMug", "wantWater", "hitWaterPlace", "waterLbl", true},
    {"brewerFood", "wantBrewer", "hitBrewerPlace", "brewLbl", true},
    {"foodBoxMc", "wantStrtFood", "hitFoodBxPlace", "feedBxLbl", true},
    {"duckHome", "wantHomeDec", "hitHomePlace", "homeLbl", false},
};

}  // namespace

void Step10_Marshlet::pickProp(const std::string& label) {
    hide(pressedName());
    part("tool").x = 1000;
    to("dragMc", label);
    if (label == N.foodBoxMc) to("dragMc/foodBoxMcDrag", b8_.duckFood);
    playEffects("click");
    actProp();
    if (platform::Runtime* rt = runtime()) {
        // Placed at the pointer at once, as the drag would a frame later.
        const platform::Point p = stageToLocal(rt->pointer().position());
        part("dragMc").x = p.x;
        part("dragMc").y = p.y;
    }
}

void Step10_Marshlet::actProp() {
    const std::string label = labelOf("dragMc");
    if (!live(H)) return;
    for (const PropRow& r : kPropRows) {
        if (label != r.label || !H.is(r.demand)) continue;
        on(r.area);
        hand1Position(r.hand);
        if (r.parksTip) part("tool").x = -500;
    }
}

void Step10_Marshlet::undoPick() {
    const std::string label = labelOf("dragMc");
    if (!live(H)) return;
    for (const PropRow& r : kPropRows) {
        if (label != r.label || !H.is(r.demand)) continue;
        off(r.area);
        hand1Position("blank");
    }
}

void Step10_Marshlet::pickDirect(const std::string& proxy, int frame, const std::string& label) {
    Clip& p = part(proxy);
    if (label.empty()) p.gotoAndStop(frame);
    else p.gotoAndStop(label);
    // A figure or a duckling has nowhere to fly back to.
    pickAtPointer(proxy);
}

// --- the per-frame waits ------------------------------------------------------------------------

void Step10_Marshlet::storyTimers() {
    if (isCan) {
        ++loopCntH;
        if (loopCntH >= 15) {
            loopCntH = 0;
            isCan = false;
            to("pomsy1", "kissAnim");
        }
    }
    if (nextAct1) {
        ++waitTime;
        if (waitTime >= 10) {
            nextAct1 = false;
            waitTime = 0;
            nextActivity();
            if (handedOn()) return;
        }
    }
    if (isCan1) {
        ++loopCntH;
        if (loopCntH == 25) {
            loopCntH = 0;
            isCan1 = false;
            to("quackMc", "blank");
            to("duck11", "normal");
            to("duck32", "normal");
            allowPicks();
            to("pomsy1", "normal1");
            ask(H, N.wantLighOff, {.calmUntilLive = true});
        }
    }
    if (isCan2) {
        ++loopCntH;
        if (loopCntH == 50) {
            loopCntH = 0;
            isCan2 = false;
            to("brisa", "brisaCome");
        }
    }
    if (carried()) on("soundPannel");
    else off("soundPannel");
    if (isQuack) {
        ++quackCnt;
        if (quackCnt % 25 == 0) playEffects("smallDuck");
    }
}

// Forty frames of laughing at the least; each ending stops the cheer's
// loops and calms Pomsy.
void Step10_Marshlet::buildHappyEndings() {
    auto endLaugh = [this] {
        stopSound(S::SOUND_CLAP);
        stopSound(S::SOUND_LAUGH);
    };
    happyEndings = {
        {{"pomsy"}, "dwnLaugh", [this, endLaugh] {
             endLaugh();
             to("pomsy", "ntStarted");
         }},
        {{"pomsy"}, "lookDwnLaugh", [this, endLaugh] {
             endLaugh();
             to("pomsy", "hLookAtDuck");
             ask(H, N.wantWaterDuck, {.calmUntilLive = true});
         }},
        {{"pomsy1"}, "laughEnd", [this, endLaugh] {
             endLaugh();
             finish();
         }},
    };
}

void Step10_Marshlet::nextActivity() {
    if (currentDemand == N.brisaDropDuck) {
        to("brisa", "dropDuckOnFloor");
        to("pomsy", "normal");
        setFigure(K, "brisa");
        on("brisa");
        ask(K, N.foodForDuck, {.at = {348, 99, false}, .calmUntilLive = true});
    } else if (currentDemand == N.callLevelup) {
        to("pomsy1", "laughEnd");
        playEffects("laugh");
        restartHappyPause();
    }
}

}  // namespace activities::level8
