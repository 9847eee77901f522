// Visits 2 and 3 of the hub: the slide and the pump, then the water, the
// ducks in the new pond, the eagle chased off with a stick and the end.

#include "activities/level7/step8_marshlet.hpp"

#include "activities/level7/level7_sounds.hpp"

namespace activities::level7 {

using platform::Clip;
using S = audio::SoundController_Level7;

void Step8_Marshlet::buildLaterCases() {
    auto propIs = [this](const char* label) {
        return [this, label] { return carried() && carried()->name == N.dragMc && carried()->currentLabel() == label; };
    };
    auto atTub = [this] { return isFigure(H, "pomsy1"); };
    auto hintShows = [this](const char* label) {
        return [this, label] { return labelOf("bubbleK/hint") == label; };
    };

    // --- picks ------------------------------------------------------------------------------------
    tapCases.push_back({.on = "sliderMC", .demand = {&H, {N.wantSlider}, true}, .when = atTub, .proxy = "dragMc",
                        .then = [this] {
                            to("dragMc", "sliderMC");
                            playEffects("click");
                            to("sliderMC", 2);
                            hand1Position("toPutSlider");
                            on("hitBlowerPlace");
                        }});
    tapCases.push_back({.on = "hitDropTrolly", .demand = {&K, {N.wantBlower}, true},
                        .when = [=] { return atTub() && hintShows("wantBlower")(); }, .proxy = "dragMc",
                        .then = [this] {
                            playEffects("click");
                            noTaps("hitDropTrolly");
                            to("dragMc", "pumpMc");
                            hide("trollyMc/pumpMc");
                            hand1Position("dropPump");
                        }});
    tapCases.push_back({.on = "hitPipePlace", .demand = {&H, {N.wantPipeWater}, true}, .when = atTub, .then = [this] {
                            noTaps("hitPipePlace");
                            serve(H);
                            hand1Position("tapLbl");
                            to("pipeWater", 2);
                            to("pomsy1", "ExpNormalPipe");
                            on("hitTapPlace");
                            H.wish(N.openTap);
                        }});
    tapCases.push_back({.on = "hitTapPlace", .demand = {&H, {N.openTap}}, .when = atTub, .then = [this] {
                            H.serve();
                            noTaps("hitTapPlace");
                            serve(H);
                            hand1Position("blank");
                            to("pipeWater", 2);
                            to("pipeWater/TabKnockMc", 2);
                            to("pomsy1", "waterDropAnim");
                            playEffects("waterPipe");
                            to("tubMc", "fillWater");
                        }});
    tapCases.push_back({.on = "pomsy1", .demand = {&H, {N.pickFrBackPos}, true}, .when = atTub, .proxy = "DPomsy",
                        .then = [this] {
                            to("DPomsy", 1);
                            blank("pomsy1");
                            serve(H);
                            hand1Position("pomsyLbl");
                            on("hitPomsyPlace");
                        }});
    tapCases.push_back({.on = "hitEagle", .demand = {&H, {N.clickEagle}, true}, .then = [this] {
                            noTaps("hitEagle");
                            H.wish(N.clickEagleDone);
                            to("egaleMc", "eagleBack");
                            playFrom("egaleMc/innerEagle", "go");
                            serve(H);
                            to("pomsy", "normalWithHiddenBrisa");
                        }});
    tapCases.push_back({.on = "hitStickPlace",
                        .when = [this] { return isFigure(H, "pomsy") && H.is(N.wantSticks) && handAt("toPickStick"); },
                        .proxy = "dragMc", .then = [this] {
                            hand1Position("toGivePomsy");
                            hide("stickMc");
                            noTaps("hitStickPlace");
                            to("dragMc", "stickAttach");
                            playEffects("click");
                            on("hitPomsyPlace");
                        }});

    // --- drops ---------------------------------------------------------------------------------------
    dropCases.push_back({.proxies = {"DPomsy"}, .demand = {&H, {N.pickFrBackPos}}, .area = "hitPomsyPlace",
                         .then = [this] {
                             noTaps("hitPomsyPlace");
                             hand1Position("blank");
                             setFigure(H, "pomsy");
                             on("pomsy");
                             holdPicks();
                             duckCallingDone();
                         }});
    dropCases.push_back({.proxies = {"dragMc"}, .demand = {&H, {N.wantSlider}, true},
                         .when = [=, this] { return propIs("sliderMC")() && atTub() && handAt("toPutSlider"); },
                         .area = "hitBlowerPlace", .then = [this] {
                             to("pomsy1", "normal");
                             noTaps("hitBlowerPlace");
                             serve(H);
                             to("tubMc", "withSlider");
                             to("tubMc/slider", 2);
                             hide("tubMc/slider/pumpMc");
                             hand1Position("blank");
                             to("brisa1", "lookAtSlider");
                             startWait("askForBlow");
                         }});
    dropCases.push_back({.proxies = {"dragMc"}, .demand = {&K, {N.wantBlower}, true},
                         .when = [=] { return propIs("pumpMc")() && atTub() && hintShows("wantBlower")(); },
                         .area = "hitBlowerPlace", .then = [this] {
                             noTaps("hitBlowerPlace");
                             serve(K);
                             hand1Position("blank");
                             holdPicks();
                             to("pomsy1", "normal");
                             to("brisa1", "normal");
                             show("tubMc/slider/pumpMc");
                             handOver();
                         }});
    dropCases.push_back({.proxies = {"dragMc"},
                         .when = [=, this] {
                             return propIs("stickAttach")() && isFigure(H, "pomsy") && H.is(N.wantSticks) &&
                                    handAt("toGivePomsy");
                         },
                         .area = "hitPomsyPlace", .then = [this] {
                             noTaps("hitPomsyPlace");
                             serve(H);
                             hand1Position("blank");
                             H.serve();
                             holdPicks();
                             loopCntH = 0;
                             to("pomsy", "stickAnim");
                         }});
}

// --- visit 2 ---------------------------------------------------------------------------------------

void Step8_Marshlet::yesSayDone() { ask(H, N.wantSlider, {.at = {49, 180, true}, .calmUntilLive = true}); }

void Step8_Marshlet::yesSayHDone() {
    to("pomsy1", "normal");
    to("brisa1", "normal");
    ask(K, N.wantBlower, {.at = {568, 96}, .keepScale = true, .calmUntilLive = true});
}

// --- visit 3 ---------------------------------------------------------------------------------------

void Step8_Marshlet::hintForWater() {
    ask(H, N.wantPipeWater, {.at = {49, 185, true}, .calmUntilLive = true});
    to("pomsy1", "normal");
}

void Step8_Marshlet::tubWaterFillDone() {
    to("brisa1", "lookAtpomsyK");
    to("tubMc", "fullOfWater");
    to("pomsy1", "lookAtBrisaWithWater");
    startWait("funnyLook");
}

void Step8_Marshlet::funnyLookDone() { to("pomsy1", "waterSplashOverBrisa"); }

void Step8_Marshlet::waterSplashDone() {
    to("pomsy1", "lookAtBrisaWithWater");
    to("brisa1", "comeToNormalPosition");
}

void Step8_Marshlet::startBothLaugh() {
    to("pomsy1", "bothLaugh");
    to("brisa1", "bothLaugh");
    playEffects("brisaLaugh");
    playEffects("laugh");
    startWait("closeTap", 50);
}

void Step8_Marshlet::duckCallingDone() {
    to("pomsy", "lookAtDucks");
    to("brisa1", "lookAtDuck");
    for (const char* d : {"duckMc1", "duckMc2", "duckMc3"}) to(d, "comeIn");
    playEffects("smallDuck");
    isQuack = true;
    loopCntH = 0;
    playEffects("bigDuck");
}

void Step8_Marshlet::soCuteDuckDone() { to("brisa1", "normal"); }

void Step8_Marshlet::comeInDuck3Done() {
    to("pomsy", "lookAtDuckTub");
    to("duckMc3", "blank");
    to("duckMc31", "jumpInWater");
}

void Step8_Marshlet::jumpInWaterDone() {
    to("brisa1", "laugh");
    playEffects("brisaLaugh");
    to("duckMc31", "swimming");
    playEffects("waterMovement");
    to("pomsy", "laughDuck");
    playEffects("laugh");
    cheering = true;
}

void Step8_Marshlet::gComeDone() {
    playEffects("eagle");
    eagleSnd = 0;
    isEagleSnd = true;
    to("egaleMc", "normal");
    to("duckMc1", "callInDuck");
    to("duckMc2", "callInDuck");
}

void Step8_Marshlet::lookUpDone() {
    to("brisa1", "blank");
    to("pomsy", "brisaGetHide");
}

void Step8_Marshlet::getHideDone() {
    isPermission = true;
    to("pomsy", "withHiddenBrisaShock");
    playEffects("pomsyShock");
}

void Step8_Marshlet::outsideAnimDone() {
    stopSound(S::SOUND_DUCK_SWIM);
    to("duckMc31", "outJumAnim");
}

void Step8_Marshlet::outJumAnimDone() {
    isEagleSnd = false;
    quackCnt = 0;
    to("duckMc31", "blank");
    for (const char* d : {"duckMc1", "duckMc2", "duckMc3"}) to(d, "goNearPomsy");
    playEffects("bigDuck");
    isQuack = true;
    isQuackBig = true;
    loopCntH = 0;
}

void Step8_Marshlet::goNearPomsy2() {
    to("duckMc1", "normal");
    hide("duckMc1");
    show("duckMcA");
    to("duckMcA", "momDuckSit");
}

void Step8_Marshlet::goNearPomsy1() {
    to("duckMc2", "normal");
    hide("duckMc2");
    show("duckMcB");
    to("duckMcB", "normal");
}

void Step8_Marshlet::goNearPomsy3() {
    to("duckMc3", "normal");
    hide("duckMc3");
    show("duckMcC");
    to("duckMcC", "smallDuckSit");
    setFigure(H, "pomsy");
    to("pomsy", "normalWithHiddenBrisa");
    ask(H, N.clickEagle, {.at = {675, 115, false}, .calmUntilLive = true});
    allowPicks();
    on("hitEagle");
}

void Step8_Marshlet::pomsyThink() { to("pomsy", "thinkingAnim"); }
void Step8_Marshlet::thinkingAnimDone() { to("pomsy", "chutkiAnim"); }

void Step8_Marshlet::chutkiAnimDone() {
    to("pomsy", "lookAtStick");
    startWait("pickStick", 40);
}

void Step8_Marshlet::stickBackDone() {
    part("pomsy/baby").gotoAndPlay("backStick");
    to("egaleMc", "outScreen");
}

void Step8_Marshlet::stickAnimDone() { to("pomsy", "normalWithHiddenBrisa"); }

void Step8_Marshlet::gOutDone() {
    isQuack = true;
    isQuackBig = true;
    brisaThanks = true;
    to("pomsy", "brisaComeOut");
    for (const char* d : {"duckMcC", "duckMcA", "duckMcB"}) to(d, "callInDuck");
}

void Step8_Marshlet::brisaComeOutDone() {
    to("pomsy", "normal");
    to("brisa", "normal");
}

void Step8_Marshlet::pomsyLaugh() {
    isQuack = false;
    isQuackBig = false;
    to("pomsy", "laugh");
    playEffects("laugh");
    H.wish(N.duckHouseHint1);
    cheering = true;
    to("brisa", "lookAtPomsy");
}

void Step8_Marshlet::thinkingAnimDone1() {
    to("pomsy", "normal");
    startWait("makeHouseTalk", 30);
}

void Step8_Marshlet::makeHouseTalkDone() {
    holdPicks();
    to("pomsy", "laughEnd");
    to("brisa", "laughEnd");
    playEffects("brisaLaugh");
    playEffects("bigDuckSqueak");
    playEffects("laugh");
    for (const char* d : {"duckMcA", "duckMcB", "duckMcC"}) to(d, "quack");
    cheering = true;
    cheerCnt = 0;
}

}  // namespace activities::level7
