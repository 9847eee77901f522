// Visit 0 of the hub: Pomsy sits, lays the sheet and the paper, pampers the
// duckling that comes onto the paper and gives it to Brisa on the sofa; her
// wish for the bag pack hands over to the mini-game.

#include "activities/level8/step10_marshlet.hpp"

#include "audio/sound_catalogue.hpp"
#include "activities/level8/level8_controller.hpp"

namespace activities::level8 {

namespace {

// Shared by the first and the last wish of the seated Pomsy, wantWoodSheet and wantPlastickBag;
// the two wishes between them are asked without a place.
constexpr BubblePlace kPomsyFloorBubble{535, 148, false};

}  // namespace

// Tap rows start a carry or a direct action, and drop rows end the carry. A drop either asks the
// next wish itself or starts a clip whose Done callback asks it, so a wish name, a proxy or a
// label changed in one table must be changed in the other and in the callbacks.
void Step10_Marshlet::buildVisit0Cases() {
    auto blankOff = [this](const StepName& n) {
        to(n, N.blank);
        off(n);
        part(n).mouseChildren = false;
    };
    tapCases = {
        {.on = "pomsy1", .demand = {&H, {N.wantSit}, true}, .proxy = "DPomsy",
         .then = [this, blankOff] {
             // The wish is served at the pick, not at the drop, which is why the DPomsy drop row
             // names no demand. The standing figure is blanked so that she isn't seen both on the
             // stage and in the hand.
             pickDirect("DPomsy", 1);
             blankOff(N.pomsy1);
             served(H);
             hand1Position(N.sitLbl);
             on(N.hitSitPomsy);
         }},
        {.on = "shhetMc", .proxy = "dragMc", .then = [this] { pickProp("shhetMc"); }},
        {.on = "paperMc", .proxy = "dragMc", .then = [this] { pickProp("paperMc"); }},
        {.on = "hitduck20Place", .demand = {&H, {N.wantDuckFrPamper}, true}, .proxy = "dragMc",
         .then = [this, blankOff] {
             // Here the wish stays open during the carry, because the drop row tests it again. The
             // label duckLbl serves two carries in this visit: wantDuckFrPamper sends the duckling
             // to pomsy, brisaWantDuck sends it to brisa1.
             off(N.hitduck20Place);
             pickDirect("dragMc", 0, "duckLbl");
             blankOff(N.duck21);
             hand1Position(N.blank);
         }},
        {.on = "brisa", .demand = {&K, {N.wantSofa}, true}, .proxy = "DBrisa",
         .then = [this, blankOff] {
             pickDirect("DBrisa", 1);
             blankOff(N.brisa);
             served(K);
             hand1Position(N.brisa1Lbl);
             on(N.hitBrisa1Place);
         }},
        {.on = "hitDuck21Place", .demand = {&K, {N.brisaWantDuck}, true}, .proxy = "dragMc",
         .then = [this, blankOff] {
             off(N.hitDuck21Place);
             pickDirect("dragMc", 0, "duckLbl");
             blankOff(N.duck21);
             hand1Position(N.blank);
             to(N.pomsy, N.hLookAtBrisa);
         }},
        {.on = "hitBagPack", .demand = {&H, {N.wantPlastickBag}, true},
         .then = [this] {
             // Picks are held before anything else, so no new carry starts while the hub is
             // handing over; the effects are stopped before the mini-game takes the stage.
             holdPicks();
             off(N.hitBagPack);
             served(H);
             hand1Position(N.blank);
             to(N.pomsy, N.normal);
             if (auto* s = sounds()) s->stopAllSoundEffects();
             handOverTo(level::kGrassAndSewing);
         }},
    };

    // Builds a test that reads the label of dragMc at the drop, not now. The props and the
    // duckling share that one proxy, so its label is what tells them apart. Only the pointer is
    // captured, so pass string literals.
    auto carriedIs = [this](const char* label) { return [this, label] { return labelOf(N.dragMc) == label; }; };
    dropCases = {
        {.proxies = {"DPomsy"}, .area = "hitSitPomsy",
         .then = [this] {
             off(N.hitSitPomsy);
             hand1Position(N.blank);
             setFigure(H, N.pomsy);
             on(N.pomsy);
             to(N.duckNewDuck, N.comeIn);
             to(N.pomsy, N.startDial);
         }},
        {.proxies = {"DBrisa"}, .area = "hitBrisa1Place",
         .then = [this] {
             // K is moved to the sofa figure brisa1 before the wish is asked, so the wish belongs
             // to the figure now on the stage.
             off(N.hitBrisa1Place);
             hand1Position(N.blank);
             setFigure(K, N.brisa1);
             on(N.brisa1);
             to(N.pomsy, N.hLookAtBrisaDuck);
             to(N.brisa1, N.ExpNormalSofa);
             ask(K, N.brisaWantDuck, {.at = {366, 99, false}, .calmUntilLive = true});
         }},
        {.proxies = {"dragMc"}, .demand = {&H, {N.wantWoodSheet}, true}, .when = carriedIs("shhetMc"),
         .area = "hitSheetPlace",
         .then = [this] {
             off(N.hitSheetPlace);
             served(H);
             hand1Position(N.blank);
             show(N.woodSheet);
             loopCntH = 0;
             to(N.pomsy, N.lookAtWoodenSheet);
         }},
        {.proxies = {"dragMc"}, .demand = {&H, {N.wantPaper}, true}, .when = carriedIs("paperMc"), .area = "pomsy",
         .then = [this] {
             // This swap is undone in droppaperAnimDone, which also shows the wooden sheet again.
             // The two must stay paired, or Pomsy and the bag keep each other's depth.
             served(H);
             hand1Position(N.blank);
             swapChildren(&part(N.pomsy), &part(N.treeBagPack));
             hide(N.woodSheet);
             to(N.pomsy, N.droppaperAnim);
         }},
        {.proxies = {"dragMc"}, .demand = {&H, {N.wantDuckFrPamper}, true}, .when = carriedIs("duckLbl"),
         .area = "pomsy",
         .then = [this] {
             // isCan2 starts the 50-frame wait that brings Brisa; the counter is cleared first so
             // that the wait runs its full length.
             served(H);
             hand1Position(N.blank);
             to(N.pomsy, N.duckPampering);
             playEffects(C.smallDuck);
             loopCntH = 0;
             isCan2 = true;
         }},
        {.proxies = {"dragMc"}, .demand = {&K, {N.brisaWantDuck}, true}, .when = carriedIs("duckLbl"),
         .area = "brisa1",
         .then = [this] {
             served(K);
             hand1Position(N.blank);
             to(N.brisa1, N.pamperDuck);
             playEffects(C.smallDuck);
             to(N.pomsy, N.normal);
             ask(H, N.wantPlastickBag, {.at = kPomsyFloorBubble, .calmUntilLive = true});
         }},
    };
}

// --- the callbacks of visit 0 -------------------------------------------------------------------

void Step10_Marshlet::comeInHallFirstDone() {
    to(N.pomsy1, N.normal1);
    ask(H, N.wantSit, {.at = {357, 110, false}, .calmUntilLive = true});
}

void Step10_Marshlet::startDialDone() {
    to(N.pomsy, N.normal);
    ask(H, N.wantWoodSheet, {.at = kPomsyFloorBubble, .calmUntilLive = true});
}

// Two looks end here, and Pomsy's current label tells which. After the sheet she asks for the
// paper; after the paper the duckling sets off across it, quacking until duckComeAtSheet. With
// another label nothing happens.
void Step10_Marshlet::lookAtWoodenSheetDone() {
    const std::string label = labelOf(N.pomsy);
    if (label == N.lookAtWoodenSheet) {
        to(N.pomsy, N.normal);
        ask(H, N.wantPaper, {.calmUntilLive = true});
    } else if (label == N.lookAtWoodenPaper) {
        to(N.pomsy, N.normal);
        hide(N.duckNewDuck);
        to(N.duckNewDuck, N.blank);
        to(N.duck2, N.moveOnpaper);
        playEffects(C.smallDuck);
        isQuack = true;
    }
}

void Step10_Marshlet::droppaperAnimDone() {
    swapChildren(&part(N.pomsy), &part(N.treeBagPack));
    show(N.paperSheetMc);
    loopCntH = 0;
    to(N.pomsy, N.lookAtWoodenPaper);
    show(N.woodSheet);
}

// The walking duck2 is swapped for duck21, the figure the pick rows blank when the duckling is
// taken.
void Step10_Marshlet::duckComeAtSheet() {
    isQuack = false;
    to(N.duck2, N.blank);
    to(N.duck21, N.lookAtPomsy);
    to(N.pomsy, N.normal);
    ask(H, N.wantDuckFrPamper, {.calmUntilLive = true});
}

void Step10_Marshlet::brisaComeDone() {
    to(N.pomsy, N.hLookAtBrisaDuck);
    to(N.brisa, N.canTakeSay);
}

// Calls okSayDone directly instead of waiting for a clip, so the look at Pomsy gives way to
// Brisa's normal pose within this same call.
void Step10_Marshlet::canTakeSayDone() {
    to(N.brisa, N.kLookAtPomsy);
    okSayDone();
}

void Step10_Marshlet::okSayDone() {
    to(N.pomsy, N.normalLookingWithDuck);
    setFigure(K, N.brisa);
    on(N.brisa);
    to(N.brisa, N.normal);
    ask(K, N.wantSofa, {.at = {360, 99, false}, .calmUntilLive = true});
}

}  // namespace activities::level8
