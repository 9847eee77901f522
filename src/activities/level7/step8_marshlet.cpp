// The hub's engine data, its visits' set-up, the cheer and timed waits and
// the callbacks of visits 0 and 1.

#include "activities/level7/step8_marshlet.hpp"

#include "activities/level7/level7_sounds.hpp"
#include "activities/level7/level7_controller.hpp"
#include "platform/runtime.hpp"

namespace activities::level7 {

using platform::Clip;
using S = audio::SoundController_Level7;

namespace {

// Pomsy also waits in poses with Brisa hidden behind her.
const MoodLadder& pomsyLadder() {
    static const MoodLadder k = withVariants(heroineLaterImpatience(), {"WithHiddenBrisa"});
    return k;
}

const MoodLadder& brisaLadder() {
    using enum LabelTest;
    static const MoodLadder k{
        {Is, {"normal"}, MoodMove::ToLabel, "tense", "tenseBrisa"},
        {Is, {"tense"}, MoodMove::ToLabel, "sobbing", "sobBrisa"},
        {Is, {"sobbing"}, MoodMove::ToLabel, "tense", "tenseBrisa"},
    };
    return k;
}

// Dad turns tense once, silently, and stays so.
const MoodLadder& dadLadder() {
    static const MoodLadder k{{LabelTest::Is, {"normal"}, MoodMove::ToLabel, "tense", ""}};
    return k;
}

}  // namespace

StepParams Step8_Marshlet::stepParams() {
    StepParams p;
    p.gate = GateHolds::Picks;
    p.startDelay = 5;
    p.pickKey = "pick";
    p.wrongDropKey = "tween";
    p.selectionSound = S::SOUND_SELECTION;
    // The level-complete screen saves.
    p.levelUpSaves = false;
    p.levelUpSound = S::SOUND_LEVEL_UP;
    // hand1 guides by its labels; there is no numbered hand.
    p.guidingHand = "";
    // Only the rake flies back (its pick says so); everything else stays on
    // the finger until it is put in its place.
    p.characterProxies = {"DPomsy", "Ddad", "dragMc"};
    p.offAtStart = {"hitPomsy5Place", "hitPomsyPlace", "hitDad",       "hitTubPlace",   "hitBackYardDoor",
                    "hitDropTrolly",  "hitPipeJoint",  "hitPomsy1Place", "hitStepsPlace", "hitBlowerPlace",
                    "hitPipePlace",   "hitTapPlace",   "hitEagle",     "hitStickPlace", "hitDiggPlace",
                    "hitPomsy2Place", "hitBrisa2Place", "hitAllDuck",  "hitDoorPlace",  "hitLegDuckPlace",
                    "hitDadNearHome"};
    return p;
}

namespace {

ChannelSetup heroine() {
    return heroineChannel(pomsyLadder(), {{"", S::SOUND_SOB, {"sobbing", "ExpSobbing"}},
                                          {"", S::SOUND_WATCH, {"watch"}},
                                          {"", S::SOUND_TENSED, {"tense", "ExpTense"}}})
        .impatientWhileWaiting();
}
ChannelSetup friendBrisa() {
    return {.id = "K", .bubble = "bubbleK", .impatience = &brisaLadder(), .impatienceNeedsLive = false,
            .loopSounds = {{"", S::SOUND_BRISA_SOBBING, {"sobbing", "ExpSobbing"}},
                           {"", S::SOUND_BRISA_TENSE, {"tense", "ExpTense"}}}};
}
ChannelSetup dad() {
    return {.id = "D", .bubble = "bubbleD", .impatience = &dadLadder(), .wrongDrop = &dadLadder(),
            .wrongDropResetsWait = true, .impatienceNeedsLive = false};
}

}  // namespace

Step8_Marshlet::Step8_Marshlet(level::Level7Board& board)
    : ActivityStep(stepParams()), H(addChannel(heroine())), K(addChannel(friendBrisa())), D(addChannel(dad())),
      board7_(board) {
    setSoundCues(soundCueTable());
    useNames(N);
    allowPicks();
    buildCases();
    buildLaterCases();
}

// --- the visit's picture ------------------------------------------------------------------------

void Step8_Marshlet::blank(const std::string& instance) {
    Clip* c = partIf(instance);
    if (!c) return;
    c->gotoAndStop("blank");
    c->mouseEnabled = false;
    c->mouseChildren = false;
}

void Step8_Marshlet::noTaps(const std::string& instance) {
    Clip& c = part(instance);
    c.mouseEnabled = false;
    c.mouseChildren = false;
}

void Step8_Marshlet::setScreen() {
    visit_ = board7_.activityDoneCnt;
    to("sliderMC/slider", "withoutAir");
    static const char* const kCommon[] = {"pomsy2", "pomsy5", "duckMc1", "duckMc2", "duckMc3", "duckMc31",
                                          "brisa", "brisa2", "brisa3", "duck1Door", "duck2Door", "duck3Door",
                                          "egaleMc", "duckMcA", "duckMcB", "duckMcC", "dad3"};
    for (const char* n : kCommon) blank(n);
    to("pomsy3", "blank");
    to("pomsy4", "blank");
    auto roam = [this] {
        to("dk1", "roamAround");
        to("dk2", "comeIn");
        to("dk3", "roamAround");
    };
    switch (visit_) {
        case 0:
            for (const char* n : {"pomsy", "pomsy1", "tubMc", "brisa1", "dad2"}) blank(n);
            to("homeDoor", 1);
            noTaps("homeDoor");
            roam();
            hide("soilMc");
            noTaps("tubeMc");
            hide("trollyMc");
            noTaps("trollyMc");
            to("dad1", "normal");
            break;
        case 1:
            for (const char* n : {"pomsy1", "brisa1", "dad1"}) blank(n);
            setFigure(H, "pomsy");
            setFigure(D, "dad1");
            hide("tubeMc");
            noTaps("tubeMc");
            show("trollyMc");
            noTaps("trollyMc");
            show("soilMc");
            to("tubMc", "with1Hole");
            break;
        case 2:
            for (const char* n : {"pomsy", "dad1", "dad2"}) blank(n);
            roam();
            hide("trollyMc/woodenMc");
            hide("trollyMc/pipeMc");
            noTaps("trollyMc");
            setFigure(H, "pomsy1");
            to("pomsy1", "normal");
            setFigure(K, "brisa1");
            to("brisa1", "lookAtPomsy");
            hide("tubeMc");
            noTaps("tubeMc");
            show("soilMc");
            to("tubMc", "withWood");
            break;
        default:
            for (const char* n : {"pomsy", "sliderMC", "dad1", "dad2"}) blank(n);
            hide("trollyMc");
            noTaps("trollyMc");
            to("pomsy1", "normal");
            to("brisa1", "normal");
            hide("tubeMc");
            noTaps("tubeMc");
            show("soilMc");
            to("tubMc", "withSlider");
            break;
    }
}

void Step8_Marshlet::setUpScene() { board7_.starFlag = false; }

void Step8_Marshlet::decideFirstAction() {
    if (visit_ == 0) {
        allowPicks();
        setFigure(D, "dad1");
        ask(D, N.giveSteelRake, {.at = {310, 89}, .keepScale = true});
    } else if (visit_ == 2 || visit_ == 3) {
        H.wish(visit_ == 2 ? "pomsyClapAfterWoodenPlate" : "pomsyClapAfterFuga");
        setFigure(H, "pomsy1");
        on("pomsy1");
        to("pomsy1", "clap");
        to("brisa1", "clap");
        playEffects("clap");
        cheering = true;
    } else if (visit_ == 1) {
        to("dad2", "laugh");
        playEffects("dadLaugh");
        to("pomsy", "clap");
        playEffects("clap");
        cheering = true;
        H.wish(N.afterTubHole);
    }
}

// --- demands ------------------------------------------------------------------------------------

bool Step8_Marshlet::handAt(const std::string& label) const {
    Clip* h = partIf("hand1");
    return h && h->currentLabel() == label;
}

bool Step8_Marshlet::isFigure(const DemandChannel& ch, const std::string& instance) const {
    return ch.figureClip() && ch.figureClip() == partIf(instance);
}

void Step8_Marshlet::actHintH() {
    H.startWaiting();
    if (H.is(N.pickWithTrolly)) {
        on("hitPomsy5Place");
        hand1Position("pomsy5Lbl");
    } else if (H.is(N.wantBlankTub)) {
        on("tubeMc");
        hand1Position("tubBackLbl");
    } else if (H.is(N.openYardDoor)) {
        on("hitBackYardDoor");
        hand1Position("backDoorYrdLbl");
    } else if (H.is(N.wantWhitePipe)) {
        on("hitDropTrolly");
        hand1Position("showPipe");
    } else if (H.is(N.wantWoodenStick)) {
        on("hitDropTrolly");
        hand1Position("showWooden");
    } else if (H.is(N.wantPipeWater)) {
        on("hitPipePlace");
        hand1Position("pipeLbl");
    }
}

void Step8_Marshlet::actHintK() {
    K.startWaiting();
    if (K.is(N.wantCapFrTub)) {
        on("hitDropTrolly");
        hand1Position("showNut");
    } else if (K.is(N.wantBlower)) {
        on("hitDropTrolly");
        hand1Position("showBlower");
    }
}

void Step8_Marshlet::actHintD() {
    // Dad's impatience started when his demand was set.
    if (D.is(N.openDoor)) {
        on("homeDoor");
    } else if (D.is(N.wantTubFrhole)) {
        on("tubMc");
        hand1Position("showDrill");
    }
}

// --- per-frame story ----------------------------------------------------------------------------

void Step8_Marshlet::storyTimers() {
    // Visit 0 alone stops the clap as soon as Pomsy leaves her clap.
    if (visit_ == 0)
        if (Clip* p = H.figureClip(); p && p->currentLabel().find("clap") == std::string::npos) playEffects("stopClap");
    if (isCan && ++loopCntH == genWaitingTime) {
        loopCntH = 0;
        isCan = false;
        nextActivity();
    }
    if (Clip* panel = partIf("soundPannel")) panel->mouseEnabled = carried() != nullptr;
    if (brisaThanks && ++brisaThanksCnt >= 15) {
        brisaThanks = false;
        brisaThanksCnt = 0;
        for (const char* d : {"duckMcA", "duckMcB", "duckMcC"}) to(d, "normal");
        to("pomsy", "lookAtDoor");
        to("brisa", "thankYou");
    }
    if (cheering && ++cheerCnt >= kCheerWait) cheerTable();
    // The hand-off may have taken the hub down.
    if (handedOn()) return;
    ambientSounds();
}

void Step8_Marshlet::ambientSounds() {
    if (isQuack && ++quackCnt % 25 == 0) playEffects("smallDuck");
    if (isQuackBig && ++quackCnt2 % 90 == 0) playEffects("bigDuck");
    if (isEagleSnd && ++eagleSnd % 30 == 0) playEffects("eagle");
}

void Step8_Marshlet::startWait(const std::string& what, int ticks) {
    currentDemand = what;
    if (ticks > 0) genWaitingTime = ticks;
    isCan = true;
}

void Step8_Marshlet::nextActivity() {
    if (currentDemand == N.someOneAtDoor) to("pomsy", "someOneAtDoor");
    else if (currentDemand == N.brisaAsk) to("brisa", "watuDng");
    else if (currentDemand == N.askForBlow) yesSayHDone();
    else if (currentDemand == N.funnyLook) to("pomsy1", "funnyLook");
    else if (currentDemand == N.closeTap) {
        playEffects("stopLaugh");
        hand1Position("blank");
        to("pipeWater", 1);
        playEffects("stoptapWater");
        to("pomsy1", "normal");
        to("brisa1", "normal");
        ask(H, N.pickFrBackPos, {.at = {51, 175, true}, .calmUntilLive = true});
    } else if (currentDemand == N.pickStick) {
        to("pomsy", "normalWithHiddenBrisa");
        allowPicks();
        hand1Position("toPickStick");
        H.wish(N.wantSticks);
        on("hitStickPlace");
    } else if (currentDemand == N.makeHouseTalk) {
        to("pomsy", "makeHouseTalk");
    }
}

void Step8_Marshlet::stopCheerSounds() {
    stopSound(S::SOUND_CLAP);
    stopSound(S::SOUND_LAUGH);
}

void Step8_Marshlet::endCheer() {
    stopCheerSounds();
    cheering = false;
    cheerCnt = 0;
    H.calm();
}

void Step8_Marshlet::cheerTable() {
    Clip* pomsy = partIf("pomsy");
    const std::string label = pomsy ? pomsy->currentLabel() : "";
    Clip* pomsy1 = partIf("pomsy1");
    if (pomsy1 && pomsy1->currentLabel() == N.clap) {
        // Only the two claps by the tub are tested while Pomsy claps there.
        if (H.is(N.pomsyClapAfterWoodenPlate) || H.is(N.pomsyClapAfterFuga)) {
            const bool slide = H.is(N.pomsyClapAfterWoodenPlate);
            endCheer();
            playEffects("stopClap");
            to("brisa1", "normal");
            to("pomsy1", "normal");
            H.serve();
            slide ? yesSayDone() : hintForWater();
        }
        return;
    }
    if (visit_ == 0 && label == N.clap && H.is(N.wantBlankTub)) {
        setFigure(D, "dad2");
        to("pomsy", "normal");
        to("dad2", "normal");
        H.wish(N.wantTubFrhole);
        ask(D, N.wantTubFrhole, {.at = {159, 88, true}});
        Clip& trolley = part("trollyMc");
        trolley.mouseEnabled = true;
        trolley.mouseChildren = true;
    } else if (visit_ == 1 && label == N.clap && H.is(N.afterTubHole)) {
        playEffects("stopClap");
        dadGoesInside();
    } else if (visit_ == 3 && label == N.laugh && H.is(N.duckHouseHint1)) {
        playEffects("stopClap");
        H.wish(N.duckHouseHint);
        stopCheerSounds();
        to("pomsy", "Hthink");
        to("brisa", "normalLookAtEagle");
        for (const char* d : {"duckMcA", "duckMcB", "duckMcC"}) to(d, "normal");
    } else if (visit_ == 3 && label == N.laughDuck) {
        endCheer();
        to("pomsy", "lookAtDuckTub");
        to("egaleMc", "gCome");
        playEffects("gComeDone");
    } else if (visit_ == 3 && label == N.laughEnd) {
        endCheer();
        finish();
    }
}

// --- hand-over ----------------------------------------------------------------------------------

void Step8_Marshlet::handOver() {
    holdPicks();
    if (auto* s = sounds()) s->stopAllSoundEffects();
    handOverTo(level::kToolGames);
}

// --- visit 0 -------------------------------------------------------------------------------------

void Step8_Marshlet::dadSoilRemovedDone() {
    to("dad1", "normal");
    show("steelRake");
    show("soilMc");
    playFrom("knock", 2);
    H.wish(N.comePomsy);
    ask(D, N.openDoor, {.at = {310, 89}, .keepScale = true});
}

void Step8_Marshlet::pomsyEntry() { playFrom("pomsy3", 2); }

void Step8_Marshlet::comeWithTrollyDone() {
    playEffects("closeDoor");
    to("homeDoor", 1);
    allowPicks();
    setFigure(H, "pomsy5");
    to("pomsy3", "blank");
    to("pomsy5", "ExpNormalpomsyHoldingTrolly");
    on("pomsy5");
    ask(H, N.pickWithTrolly, {.at = {594, 126, false}});
}

void Step8_Marshlet::pomsySayYes() {
    to("dad1", "lookAtPomsy");
    to("pomsy", "yes");
}

void Step8_Marshlet::dadSayMakeMarshlet() {
    to("dad1", "letsMakeMarshlet");
    to("pomsy", "lookAtDad");
}

void Step8_Marshlet::dadSayMakeMarshletDone() {
    to("dad1", "lookAtPomsy");
    to("pomsy", "hurray");
}

void Step8_Marshlet::dadDropBehind() {
    to("dad1", "normal");
    setFigure(D, "dad1");
    part("bubbleD").scaleX = 1;
    part("bubbleD").scaleY = 1;
    H.serve();
    ask(D, N.dropBehind);
    on("hitDad");
    to("pomsy", "normal");
}

void Step8_Marshlet::dadRakeInTrolly() {
    to("dad1", "myDarlingHere");
    to("pomsy", "lookAtDad");
    show("trollyMc/steelRake");
}

void Step8_Marshlet::soilDiggAnimDone() {
    to("pomsy", "normal");
    to("soilDiggAnim", 1);
    hide("soilDiggAnim");
    show("soilMc");
    ask(H, N.wantBlankTub, {.at = {665, 105, false}, .calmUntilLive = true});
}

// --- visit 1 -------------------------------------------------------------------------------------

void Step8_Marshlet::dadGoesInside() {
    to("pomsy", "lookAtDoor");
    loopCntH = 0;
    to("dad2", "phoneComing");
    playEffects("mobileRing");
    hand1Position("dadClickPhone");
    D.wish(N.talkOnPhone);
    H.serve();
}

void Step8_Marshlet::dadGoInHomePomsyOk() {
    to("dad2", "lookAtPomsy");
    to("pomsy", "okDad");
}

void Step8_Marshlet::dadGoInHomeHint() {
    to("dad2", "blank");
    hide("dad2");
    hintForWaterPipe();
}

void Step8_Marshlet::hintForWaterPipe() {
    to("dad3", "blank");
    to("homeDoor", 1);
    playEffects("closeDoor");
    playFrom("mainDoor/bellAnim", 2);
    to("pomsy", "lookAtDoor");
    loopCntH = 0;
    startWait("someOneAtDoor");
    allowPicks();
}

void Step8_Marshlet::someOneAtDoorDone() {
    to("pomsy", "normal");
    ask(H, N.openYardDoor, {.at = {660, 120, false}, .calmUntilLive = true});
}

void Step8_Marshlet::brisaComeInDone() {
    to("mainDoor", 1);
    to("pomsy", "lookAtDoor");
    to("brisa", "lookAtDuck");
    startWait("brisaAsk", 30);
}

void Step8_Marshlet::watuDngDone() {
    to("brisa", "lookAtpomsyK");
    to("pomsy", "makingPond");
}

void Step8_Marshlet::makingPondDone() {
    to("pomsy", "lookAtDoor");
    to("brisa", "nicePond");
}

void Step8_Marshlet::nicePondDone() {
    to("brisa", "normal");
    to("pomsy", "normal");
    setFigure(H, "pomsy");
    K.serve();
    D.serve();
    ask(H, N.wantWhitePipe, {.at = {687, 135}, .keepScale = true, .calmUntilLive = true});
}

void Step8_Marshlet::flipBrisaDone() {
    to("brisa", "blank");
    setFigure(K, "brisa1");
    setFigure(H, "pomsy1");
    to("brisa1", "normal");
    ask(K, N.wantCapFrTub, {.at = {570, 129}, .keepScale = true, .calmUntilLive = true});
    noTaps("tubMc");
    part("trollyMc").mouseChildren = false;
}

void Step8_Marshlet::capApplyAnimDone() {
    to("pomsy1", "normal");
    to("brisa1", "normal");
    allowPicks();
    D.serve();
    ask(H, N.wantWoodenStick, {.at = {301, 138}, .keepScale = true, .calmUntilLive = true});
}

}  // namespace activities::level7
