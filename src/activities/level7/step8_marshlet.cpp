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
    // Static because the heroine's channel is set up from it and the others keep a pointer to
    // theirs; one shared ladder is enough.
    static const MoodLadder k = withVariants(heroineLaterImpatience(), {"WithHiddenBrisa"});
    return k;
}

// Each row moves a figure from one label to the next as the wait drags on. Brisa goes normal,
// tense, sobbing, then tense and sobbing by turns, so nothing in the ladder leads back to normal;
// a story step has to do that.
const MoodLadder& brisaLadder() {
    using enum LabelTest;
    // friendBrisa stores this object's address in the channel, so it must not be a temporary.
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

// Evaluated to build the base class, before any member of the step exists, so it must not read
// members.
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
    // These areas stay off until the story reaches them: hitTapPlace, for example, is turned on
    // when the pipe is fitted, and hitEagle once the ducks are seated.
    p.offAtStart = {"hitPomsy5Place", "hitPomsyPlace", "hitDad",       "hitTubPlace",   "hitBackYardDoor",
                    "hitDropTrolly",  "hitPipeJoint",  "hitPomsy1Place", "hitStepsPlace", "hitBlowerPlace",
                    "hitPipePlace",   "hitTapPlace",   "hitEagle",     "hitStickPlace", "hitDiggPlace",
                    "hitPomsy2Place", "hitBrisa2Place", "hitAllDuck",  "hitDoorPlace",  "hitLegDuckPlace",
                    "hitDadNearHome"};
    return p;
}

namespace {

// Ties three looping sounds to Pomsy's labels. Both the plain and the Exp form of sobbing and
// tense are listed, as she can be left in either.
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
// The same ladder serves impatience and wrong drops. Its single row starts at normal, so a wrong
// drop given to a tense dad changes nothing.
ChannelSetup dad() {
    return {.id = "D", .bubble = "bubbleD", .impatience = &dadLadder(), .wrongDrop = &dadLadder(),
            .wrongDropResetsWait = true, .impatienceNeedsLive = false};
}

}  // namespace

// The channels are made first because the cases point at them. The names, cues and cases follow,
// with buildLaterCases adding to the lists that buildCases has started.
Step8_Marshlet::Step8_Marshlet(level::Level7Board& board)
    : ActivityStep(stepParams()), H(addChannel(heroine())), K(addChannel(friendBrisa())), D(addChannel(dad())),
      board7_(board) {
    setSoundCues(soundCueTable());
    useNames(N);
    useCueKeys(C);
    allowPicks();
    buildCases();
    buildLaterCases();
}

// --- the visit's picture ------------------------------------------------------------------------

void Step8_Marshlet::blank(const std::string& instance) {
    // A missing clip is skipped here, whereas noTaps uses part and expects its clip to be there.
    // Use blank for figures that may be absent.
    Clip* c = partIf(instance);
    if (!c) return;
    c->gotoAndStop("blank");
    c->mouseEnabled = false;
    // Turning off mouseEnabled alone would still let nested clips take presses.
    c->mouseChildren = false;
}

void Step8_Marshlet::noTaps(const std::string& instance) {
    Clip& c = part(instance);
    c.mouseEnabled = false;
    c.mouseChildren = false;
}

// Lays out the hub for the number of activities done so far. Shared figures are blanked first,
// then the visit's case shows what it needs, so a figure set before the loop would be lost. The
// tub tells the progress: with1Hole, withWood, then withSlider.
void Step8_Marshlet::setScreen() {
    visit_ = board7_.activityDoneCnt;
    to(N.sliderMC_slider, N.withoutAir);
    static const char* const kCommon[] = {"pomsy2", "pomsy5", "duckMc1", "duckMc2", "duckMc3", "duckMc31",
                                          "brisa", "brisa2", "brisa3", "duck1Door", "duck2Door", "duck3Door",
                                          "egaleMc", "duckMcA", "duckMcB", "duckMcC", "dad3"};
    for (const char* n : kCommon) blank(n);
    to(N.pomsy3, N.blank);
    to(N.pomsy4, N.blank);
    // The same duck picture serves visits 0 and 2.
    auto roam = [this] {
        to(N.dk1, N.roamAround);
        to(N.dk2, N.comeIn);
        to(N.dk3, N.roamAround);
    };
    switch (visit_) {
        case 0:
            for (const char* n : {"pomsy", "pomsy1", "tubMc", "brisa1", "dad2"}) blank(n);
            to(N.homeDoor, 1);
            noTaps("homeDoor");
            roam();
            hide(N.soilMc);
            noTaps("tubeMc");
            hide(N.trollyMc);
            noTaps("trollyMc");
            to(N.dad1, N.normal);
            break;
        case 1:
            for (const char* n : {"pomsy1", "brisa1", "dad1"}) blank(n);
            setFigure(H, N.pomsy);
            setFigure(D, N.dad1);
            hide(N.tubeMc);
            noTaps("tubeMc");
            show(N.trollyMc);
            noTaps("trollyMc");
            show(N.soilMc);
            to(N.tubMc, N.with1Hole);
            break;
        case 2:
            for (const char* n : {"pomsy", "dad1", "dad2"}) blank(n);
            roam();
            // Visit 1 asks for the wood and the pipe, so the trolley no longer carries them here.
            hide(N.trollyMc_woodenMc);
            hide(N.trollyMc_pipeMc);
            noTaps("trollyMc");
            setFigure(H, N.pomsy1);
            to(N.pomsy1, N.normal);
            setFigure(K, N.brisa1);
            to(N.brisa1, N.lookAtPomsy);
            hide(N.tubeMc);
            noTaps("tubeMc");
            show(N.soilMc);
            to(N.tubMc, N.withWood);
            break;
        // Visit 3 and any higher count share this picture. The slider is already on the tub, so
        // the loose one is blanked.
        default:
            for (const char* n : {"pomsy", "sliderMC", "dad1", "dad2"}) blank(n);
            hide(N.trollyMc);
            noTaps("trollyMc");
            to(N.pomsy1, N.normal);
            to(N.brisa1, N.normal);
            hide(N.tubeMc);
            noTaps("tubeMc");
            show(N.soilMc);
            to(N.tubMc, N.withSlider);
            break;
    }
}

void Step8_Marshlet::setUpScene() { board7_.starFlag = false; }

// Visit 0 opens with a demand, the others with a clap. For a clap, the wish given to H records
// what should follow, and cheerTable acts on it once the cheer has lasted kCheerWait frames.
void Step8_Marshlet::decideFirstAction() {
    if (visit_ == 0) {
        allowPicks();
        setFigure(D, N.dad1);
        ask(D, N.giveSteelRake, {.at = {355, 160}, .keepScale = true});
    } else if (visit_ == 2 || visit_ == 3) {
        // Visits 2 and 3 look alike while clapping; only this wish tells cheerTable whether the
        // slide or the water comes next.
        H.wish(visit_ == 2 ? "pomsyClapAfterWoodenPlate" : "pomsyClapAfterFuga");
        setFigure(H, N.pomsy1);
        on(N.pomsy1);
        to(N.pomsy1, N.clap);
        to(N.brisa1, N.clap);
        playEffects(C.clap);
        cheering = true;
    } else if (visit_ == 1) {
        to(N.dad2, N.laugh);
        playEffects(C.dadLaugh);
        to(N.pomsy, N.clap);
        playEffects(C.clap);
        cheering = true;
        H.wish(N.afterTubHole);
    }
}

// --- demands ------------------------------------------------------------------------------------

bool Step8_Marshlet::handAt(const std::string& label) const {
    // Without a hand clip the answer is false, so the cases that depend on the hand simply don't
    // match.
    Clip* h = partIf(N.hand1);
    return h && h->currentLabel() == label;
}

bool Step8_Marshlet::isFigure(const DemandChannel& ch, const std::string& instance) const {
    // The first test matters: with no figure and no such clip, both sides would be null and
    // compare as equal.
    return ch.figureClip() && ch.figureClip() == partIf(instance);
}

// Opens the hit area for the demand now shown and points the hand at it. Demands not listed need
// nothing opened here: the eagle's area, for one, is turned on by goNearPomsy3.
void Step8_Marshlet::actHintH() {
    H.startWaiting();
    if (H.is(N.pickWithTrolly)) {
        on(N.hitPomsy5Place);
        hand1Position(N.pomsy5Lbl);
    } else if (H.is(N.wantBlankTub)) {
        on(N.tubeMc);
        hand1Position(N.tubBackLbl);
    } else if (H.is(N.openYardDoor)) {
        on(N.hitBackYardDoor);
        hand1Position(N.backDoorYrdLbl);
    } else if (H.is(N.wantWhitePipe)) {
        on(N.hitDropTrolly);
        hand1Position(N.showPipe);
    } else if (H.is(N.wantWoodenStick)) {
        // The pipe and the wood come from the same trolley area, so only the demand and the hand's
        // label tell them apart.
        on(N.hitDropTrolly);
        hand1Position(N.showWooden);
    } else if (H.is(N.wantPipeWater)) {
        on(N.hitPipePlace);
        hand1Position(N.pipeLbl);
    }
}

// Both of Brisa's demands are met from the trolley, so the area is the same and only the hand's
// label differs.
void Step8_Marshlet::actHintK() {
    K.startWaiting();
    if (K.is(N.wantCapFrTub)) {
        on(N.hitDropTrolly);
        hand1Position(N.showNut);
    } else if (K.is(N.wantBlower)) {
        on(N.hitDropTrolly);
        hand1Position(N.showBlower);
    }
}

void Step8_Marshlet::actHintD() {
    // Dad's impatience started when his demand was set.
    if (D.is(N.openDoor)) {
        // The door took no taps since setScreen, so the child can open it only once Dad has asked.
        on(N.homeDoor);
    } else if (D.is(N.wantTubFrhole)) {
        on(N.tubMc);
        hand1Position(N.showDrill);
    }
}

// --- per-frame story ----------------------------------------------------------------------------

void Step8_Marshlet::storyTimers() {
    // Visit 0 alone stops the clap as soon as Pomsy leaves her clap.
    if (visit_ == 0)
        if (Clip* p = H.figureClip(); p && p->currentLabel().find("clap") == std::string::npos) playEffects(C.stopClap);
    // The count moves only while a wait is on and fires on an exact match, so loopCntH must start
    // below genWaitingTime. From 0, a 40-frame wait fires on the 40th call. The flag is cleared
    // before nextActivity so that a wait started in there would survive.
    if (isCan && ++loopCntH == genWaitingTime) {
        loopCntH = 0;
        isCan = false;
        nextActivity();
    }
    // The sound panel takes presses only while something is being carried.
    if (Clip* panel = partIf(N.soundPannel)) panel->mouseEnabled = carried() != nullptr;
    if (brisaThanks && ++brisaThanksCnt >= 15) {
        brisaThanks = false;
        brisaThanksCnt = 0;
        for (const StepName& d : {N.duckMcA, N.duckMcB, N.duckMcC}) to(d, N.normal);
        to(N.pomsy, N.lookAtDoor);
        to(N.brisa, N.thankYou);
    }
    // Once past the limit, the table runs on every frame until endCheer. A branch that doesn't
    // call endCheer must therefore change the wish it tested, or it would repeat.
    if (cheering && ++cheerCnt >= kCheerWait) cheerTable();
    // The hand-off may have taken the hub down.
    if (handedOn()) return;
    ambientSounds();
}

// The counts rise before the test, so from 0 the small quack comes on frame 25, not at once; the
// callbacks play the first one themselves. Turning a flag off keeps its count: stopped at 30, the
// next quack comes 20 frames after restarting.
void Step8_Marshlet::ambientSounds() {
    if (isQuack && ++quackCnt % 25 == 0) playEffects(C.smallDuck);
    if (isQuackBig && ++quackCnt2 % 90 == 0) playEffects(C.bigDuck);
    if (isEagleSnd && ++eagleSnd % 30 == 0) playEffects(C.eagle);
}

// There is one slot for waits, so a new one replaces the last. loopCntH is not reset here, which
// is why some callers zero it first. Ticks of 0 or less keep the previous length.
void Step8_Marshlet::startWait(const std::string& what, int ticks) {
    currentDemand = what;
    if (ticks > 0) genWaitingTime = ticks;
    isCan = true;
}

// Turns the name given to startWait into the next scene. A name without a branch does nothing, so
// each new wait needs one here.
void Step8_Marshlet::nextActivity() {
    if (currentDemand == N.someOneAtDoor) to(N.pomsy, N.someOneAtDoor);
    else if (currentDemand == N.brisaAsk) to(N.brisa, N.watuDng);
    else if (currentDemand == N.askForBlow) yesSayHDone();
    else if (currentDemand == N.funnyLook) to(N.pomsy1, N.funnyLook);
    else if (currentDemand == N.closeTap) {
        // The laugh and the tap water both keep sounding until stopped, so they end here, before
        // Pomsy asks to be lifted from the tub.
        playEffects(C.stopLaugh);
        hand1Position(N.blank);
        to(N.pipeWater, 1);
        playEffects(C.stoptapWater);
        to(N.pomsy1, N.normal);
        to(N.brisa1, N.normal);
        ask(H, N.pickFrBackPos, {.at = {470, 225, true}, .calmUntilLive = true});
    } else if (currentDemand == N.pickStick) {
        to(N.pomsy, N.normalWithHiddenBrisa);
        allowPicks();
        hand1Position(N.toPickStick);
        // The pick tests this wish and the hand's label together, so both are set in the same
        // step.
        H.wish(N.wantSticks);
        on(N.hitStickPlace);
    } else if (currentDemand == N.makeHouseTalk) {
        to(N.pomsy, N.makeHouseTalk);
    }
}

void Step8_Marshlet::stopCheerSounds() {
    stopSound(S::SOUND_CLAP);
    stopSound(S::SOUND_LAUGH);
}

// Resets the count as well as the flag, so that the next cheer gets its full length.
void Step8_Marshlet::endCheer() {
    stopCheerSounds();
    cheering = false;
    cheerCnt = 0;
    H.calm();
}

// Chooses the next scene from Pomsy's label, the visit and H's wish. The clap by the tub is tested
// first and returns even when neither wish fits, so the branches below deal with the other Pomsy
// clip only.
void Step8_Marshlet::cheerTable() {
    Clip* pomsy = partIf(N.pomsy);
    const std::string label = pomsy ? pomsy->currentLabel() : "";
    Clip* pomsy1 = partIf(N.pomsy1);
    if (pomsy1 && pomsy1->currentLabel() == N.clap) {
        // Only the two claps by the tub are tested while Pomsy claps there.
        if (H.is(N.pomsyClapAfterWoodenPlate) || H.is(N.pomsyClapAfterFuga)) {
            // Read before H.serve(), which gives up the wish that tells the two claps apart.
            const bool slide = H.is(N.pomsyClapAfterWoodenPlate);
            endCheer();
            playEffects(C.stopClap);
            to(N.brisa1, N.normal);
            to(N.pomsy1, N.normal);
            H.serve();
            slide ? yesSayDone() : hintForWater();
        }
        return;
    }
    if (visit_ == 0 && label == N.clap && H.is(N.wantBlankTub)) {
        setFigure(D, N.dad2);
        to(N.pomsy, N.normal);
        to(N.dad2, N.normal);
        // Replacing wantBlankTub closes this branch, as the cheer itself is left running.
        H.wish(N.wantTubFrhole);
        ask(D, N.wantTubFrhole, {.at = {200, 150, true}});
        Clip& trolley = part(N.trollyMc);
        // setScreen had switched the trolley's presses off; Dad's demand for the hole is the point
        // where they return.
        trolley.mouseEnabled = true;
        trolley.mouseChildren = true;
    } else if (visit_ == 1 && label == N.clap && H.is(N.afterTubHole)) {
        playEffects(C.stopClap);
        // dadGoesInside serves H, which drops afterTubHole and keeps this branch from running
        // twice.
        dadGoesInside();
    } else if (visit_ == 3 && label == N.laugh && H.is(N.duckHouseHint1)) {
        playEffects(C.stopClap);
        H.wish(N.duckHouseHint);
        stopCheerSounds();
        to(N.pomsy, N.Hthink);
        to(N.brisa, N.normalLookAtEagle);
        for (const StepName& d : {N.duckMcA, N.duckMcB, N.duckMcC}) to(d, N.normal);
    } else if (visit_ == 3 && label == N.laughDuck) {
        endCheer();
        to(N.pomsy, N.lookAtDuckTub);
        to(N.egaleMc, N.gCome);
        playEffects(C.gComeDone);
    } else if (visit_ == 3 && label == N.laughEnd) {
        endCheer();
        // Ends the activity, so storyTimers checks handedOn straight after the table and touches
        // nothing more.
        finish();
    }
}

// --- hand-over ----------------------------------------------------------------------------------

void Step8_Marshlet::handOver() {
    // Input is held before the effects are stopped and control is passed on, so no pick can begin
    // during the change. sounds() may be null, in which case there is nothing to stop.
    holdPicks();
    if (auto* s = sounds()) s->stopAllSoundEffects();
    handOverTo(level::kToolGames);
}

// --- visit 0 -------------------------------------------------------------------------------------

void Step8_Marshlet::dadSoilRemovedDone() {
    // Dad's digging is over: the rake and the soil are shown, the knock plays, and his next demand
    // is the door, which actHintD opens for tapping.
    to(N.dad1, N.normal);
    show(N.steelRake);
    show(N.soilMc);
    playFrom(N.knock, 2);
    H.wish(N.comePomsy);
    ask(D, N.openDoor, {.at = {355, 160}, .keepScale = true});
}

void Step8_Marshlet::pomsyEntry() { playFrom(N.pomsy3, 2); }

void Step8_Marshlet::comeWithTrollyDone() {
    playEffects(C.closeDoor);
    to(N.homeDoor, 1);
    allowPicks();
    // The figure is set before the ask, so that the demand and its moods belong to the Pomsy who
    // holds the trolley. The walking pomsy3 is blanked as she takes over.
    setFigure(H, N.pomsy5);
    to(N.pomsy3, N.blank);
    to(N.pomsy5, N.ExpNormalpomsyHoldingTrolly);
    on(N.pomsy5);
    ask(H, N.pickWithTrolly, {.at = {594, 126, false}});
}

// First of a chain of talk steps in which one figure speaks while the other looks on: her yes,
// Dad's plan, her hurray, then Dad's next demand in dadDropBehind.
void Step8_Marshlet::pomsySayYes() {
    to(N.dad1, N.lookAtPomsy);
    to(N.pomsy, N.yes);
}

void Step8_Marshlet::dadSayMakeMarshlet() {
    to(N.dad1, N.letsMakeMarshlet);
    to(N.pomsy, N.lookAtDad);
}

void Step8_Marshlet::dadSayMakeMarshletDone() {
    to(N.dad1, N.lookAtPomsy);
    to(N.pomsy, N.hurray);
}

void Step8_Marshlet::dadDropBehind() {
    to(N.dad1, N.normal);
    setFigure(D, N.dad1);
    // Dad's earlier demands kept the bubble's scale, so it is set back to 1 by hand before this
    // ask, which gives no position.
    part(N.bubbleD).scaleX = 1;
    part(N.bubbleD).scaleY = 1;
    H.serve();
    ask(D, N.dropBehind);
    on(N.hitDad);
    to(N.pomsy, N.normal);
}

void Step8_Marshlet::dadRakeInTrolly() {
    to(N.dad1, N.myDarlingHere);
    to(N.pomsy, N.lookAtDad);
    show(N.trollyMc_steelRake);
}

void Step8_Marshlet::soilDiggAnimDone() {
    to(N.pomsy, N.normal);
    // Rewound before it is hidden, so that it starts from its first frame if shown again. The
    // still soil then takes its place.
    to(N.soilDiggAnim, 1);
    hide(N.soilDiggAnim);
    show(N.soilMc);
    ask(H, N.wantBlankTub, {.at = {665, 105, false}, .calmUntilLive = true});
}

// --- visit 1 -------------------------------------------------------------------------------------

void Step8_Marshlet::dadGoesInside() {
    // Called from cheerTable when visit 1's clap is over. The phone rings and the hand points at
    // Dad, whose wish becomes talkOnPhone.
    to(N.pomsy, N.lookAtDoor);
    loopCntH = 0;
    to(N.dad2, N.phoneComing);
    playEffects(C.mobileRing);
    hand1Position(N.dadClickPhone);
    D.wish(N.talkOnPhone);
    H.serve();
}

void Step8_Marshlet::dadGoInHomePomsyOk() {
    to(N.dad2, N.lookAtPomsy);
    to(N.pomsy, N.okDad);
}

void Step8_Marshlet::dadGoInHomeHint() {
    to(N.dad2, N.blank);
    hide(N.dad2);
    hintForWaterPipe();
}

// Follows directly from dadGoInHomeHint, once Dad has left. The door closes, the bell plays, and
// Pomsy looks round before the child is given a task.
void Step8_Marshlet::hintForWaterPipe() {
    to(N.dad3, N.blank);
    to(N.homeDoor, 1);
    playEffects(C.closeDoor);
    playFrom(N.mainDoor_bellAnim, 2);
    to(N.pomsy, N.lookAtDoor);
    // Zeroed so that the wait for the visitor gets its full length, whatever was counted before.
    loopCntH = 0;
    startWait("someOneAtDoor");
    allowPicks();
}

void Step8_Marshlet::someOneAtDoorDone() {
    to(N.pomsy, N.normal);
    // actHintH answers this demand by turning on the back yard door's area.
    ask(H, N.openYardDoor, {.at = {660, 120, false}, .calmUntilLive = true});
}

void Step8_Marshlet::brisaComeInDone() {
    to(N.mainDoor, 1);
    to(N.pomsy, N.lookAtDoor);
    to(N.brisa, N.lookAtDuck);
    // After 30 frames nextActivity sends Brisa to watuDng, and the talk goes on through makingPond
    // and nicePond.
    startWait("brisaAsk", 30);
}

void Step8_Marshlet::watuDngDone() {
    to(N.brisa, N.lookAtpomsyK);
    to(N.pomsy, N.makingPond);
}

void Step8_Marshlet::makingPondDone() {
    to(N.pomsy, N.lookAtDoor);
    to(N.brisa, N.nicePond);
}

void Step8_Marshlet::nicePondDone() {
    to(N.brisa, N.normal);
    to(N.pomsy, N.normal);
    setFigure(H, N.pomsy);
    // Brisa's and Dad's demands are cleared before Pomsy asks for the pipe, so that hers is the
    // one left open.
    K.serve();
    D.serve();
    ask(H, N.wantWhitePipe, {.at = {687, 135}, .keepScale = true, .calmUntilLive = true});
}

// Moves the scene to the tub: K's figure becomes brisa1 and H's pomsy1, the figure that the tub
// cases test for. Both are set before K asks, so that the demand starts on the right clip.
void Step8_Marshlet::flipBrisaDone() {
    to(N.brisa, N.blank);
    setFigure(K, N.brisa1);
    setFigure(H, N.pomsy1);
    to(N.brisa1, N.normal);
    ask(K, N.wantCapFrTub, {.at = {330, 225}, .keepScale = true, .calmUntilLive = true});
    noTaps("tubMc");
    // The trolley's inner parts stop taking presses; the cap is reached through the hitDropTrolly
    // area, which actHintK turns on.
    part(N.trollyMc).mouseChildren = false;
}

void Step8_Marshlet::capApplyAnimDone() {
    to(N.pomsy1, N.normal);
    to(N.brisa1, N.normal);
    allowPicks();
    D.serve();
    // The wood is asked of H although the cap was K's demand, so the next hint runs through
    // actHintH and points the hand at showWooden.
    ask(H, N.wantWoodenStick, {.at = {545, 230}, .keepScale = true, .calmUntilLive = true});
}

}  // namespace activities::level7
