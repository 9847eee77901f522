// Visit 0 of the hub: Pomsy sits, lays the sheet and the paper, pampers the
// duckling that comes onto the paper and gives it to Brisa on the sofa; her
// wish for the bag pack hands over to the mini-game.

#include "activities/level8/step10_marshlet.hpp"

#include "audio/sound_catalogue.hpp"
#include "activities/level8/level8_controller.hpp"

namespace activities::level8 {

namespace {

constexpr BubblePlace kPomsyFloorBubble{535, 148, false};

}  // namespace

void Step10_Marshlet::buildVisit0Cases() {
    auto blankOff = [this](const char* n) {
        to(n, "blank");
        off(n);
        part(n).mouseChildren = false;
    };
    tapCases = {
        {.on = "pomsy1", .demand = {&H, {N.wantSit}, true}, .proxy = "DPomsy",
         .then = [this, blankOff] {
             pickDirect("DPomsy", 1);
             blankOff("pomsy1");
             served(H);
             hand1Position("sitLbl");
             on("hitSitPomsy");
         }},
        {.on = "shhetMc", .proxy = "dragMc", .then = [this] { pickProp("shhetMc"); }},
        {.on = "paperMc", .proxy = "dragMc", .then = [this] { pickProp("paperMc"); }},
        {.on = "hitduck20Place", .demand = {&H, {N.wantDuckFrPamper}, true}, .proxy = "dragMc",
         .then = [this, blankOff] {
             off("hitduck20Place");
             pickDirect("dragMc", 0, "duckLbl");
             blankOff("duck21");
             hand1Position("blank");
         }},
        {.on = "brisa", .demand = {&K, {N.wantSofa}, true}, .proxy = "DBrisa",
         .then = [this, blankOff] {
             pickDirect("DBrisa", 1);
             blankOff("brisa");
             served(K);
             hand1Position("brisa1Lbl");
             on("hitBrisa1Place");
         }},
        {.on = "hitDuck21Place", .demand = {&K, {N.brisaWantDuck}, true}, .proxy = "dragMc",
         .then = [this, blankOff] {
             off("hitDuck21Place");
             pickDirect("dragMc", 0, "duckLbl");
             blankOff("duck21");
             hand1Position("blank");
             to("pomsy", "hLookAtBrisa");
         }},
        {.on = "hitBagPack", .demand = {&H, {N.wantPlastickBag}, true},
         .then = [this] {
             holdPicks();
             off("hitBagPack");
             served(H);
             hand1Position("blank");
             to("pomsy", "normal");
             if (auto* s = sounds()) s->stopAllSoundEffects();
             handOverTo(level::kGrassAndSewing);
         }},
    };

    auto carriedIs = [this](const char* label) { return [this, label] { return labelOf("dragMc") == label; }; };
    dropCases = {
        {.proxies = {"DPomsy"}, .area = "hitSitPomsy",
         .then = [this] {
             off("hitSitPomsy");
             hand1Position("blank");
             setFigure(H, "pomsy");
             on("pomsy");
             to("duckNewDuck", "comeIn");
             to("pomsy", "startDial");
         }},
        {.proxies = {"DBrisa"}, .area = "hitBrisa1Place",
         .then = [this] {
             off("hitBrisa1Place");
             hand1Position("blank");
             setFigure(K, "brisa1");
             on("brisa1");
             to("pomsy", "hLookAtBrisaDuck");
             to("brisa1", "ExpNormalSofa");
             ask(K, N.brisaWantDuck, {.at = {366, 99, false}, .calmUntilLive = true});
         }},
        {.proxies = {"dragMc"}, .demand = {&H, {N.wantWoodSheet}, true}, .when = carriedIs("shhetMc"),
         .area = "hitSheetPlace",
         .then = [this] {
             off("hitSheetPlace");
             served(H);
             hand1Position("blank");
             show("woodSheet");
             loopCntH = 0;
             to("pomsy", "lookAtWoodenSheet");
         }},
        {.proxies = {"dragMc"}, .demand = {&H, {N.wantPaper}, true}, .when = carriedIs("paperMc"), .area = "pomsy",
         .then = [this] {
             served(H);
             hand1Position("blank");
             swapChildren(&part("pomsy"), &part("treeBagPack"));
             hide("woodSheet");
             to("pomsy", "droppaperAnim");
         }},
        {.proxies = {"dragMc"}, .demand = {&H, {N.wantDuckFrPamper}, true}, .when = carriedIs("duckLbl"),
         .area = "pomsy",
         .then = [this] {
             served(H);
             hand1Position("blank");
             to("pomsy", "duckPampering");
             playEffects("smallDuck");
             loopCntH = 0;
             isCan2 = true;
         }},
        {.proxies = {"dragMc"}, .demand = {&K, {N.brisaWantDuck}, true}, .when = carriedIs("duckLbl"),
         .area = "brisa1",
         .then = [this] {
             served(K);
             hand1Position("blank");
             to("brisa1", "pamperDuck");
             playEffects("smallDuck");
             to("pomsy", "normal");
             ask(H, N.wantPlastickBag, {.at = kPomsyFloorBubble, .calmUntilLive = true});
         }},
    };
}

// --- the callbacks of visit 0 -------------------------------------------------------------------

void Step10_Marshlet::comeInHallFirstDone() {
    to("pomsy1", "normal1");
    ask(H, N.wantSit, {.at = {357, 110, false}, .calmUntilLive = true});
}

void Step10_Marshlet::startDialDone() {
    to("pomsy", "normal");
    ask(H, N.wantWoodSheet, {.at = kPomsyFloorBubble, .calmUntilLive = true});
}

void Step10_Marshlet::lookAtWoodenSheetDone() {
    const std::string label = labelOf("pomsy");
    if (label == N.lookAtWoodenSheet) {
        to("pomsy", "normal");
        ask(H, N.wantPaper, {.calmUntilLive = true});
    } else if (label == N.lookAtWoodenPaper) {
        to("pomsy", "normal");
        hide("duckNewDuck");
        to("duckNewDuck", "blank");
        to("duck2", "moveOnpaper");
        playEffects("smallDuck");
        isQuack = true;
    }
}

void Step10_Marshlet::droppaperAnimDone() {
    swapChildren(&part("pomsy"), &part("treeBagPack"));
    show("paperSheetMc");
    loopCntH = 0;
    to("pomsy", "lookAtWoodenPaper");
    show("woodSheet");
}

void Step10_Marshlet::duckComeAtSheet() {
    isQuack = false;
    to("duck2", "blank");
    to("duck21", "lookAtPomsy");
    to("pomsy", "normal");
    ask(H, N.wantDuckFrPamper, {.calmUntilLive = true});
}

void Step10_Marshlet::brisaComeDone() {
    to("pomsy", "hLookAtBrisaDuck");
    to("brisa", "canTakeSay");
}

void Step10_Marshlet::canTakeSayDone() {
    to("brisa", "kLookAtPomsy");
    okSayDone();
}

void Step10_Marshlet::okSayDone() {
    to("pomsy", "normalLookingWithDuck");
    setFigure(K, "brisa");
    on("brisa");
    to("brisa", "normal");
    ask(K, N.wantSofa, {.at = {360, 99, false}, .calmUntilLive = true});
}

}  // namespace activities::level8
