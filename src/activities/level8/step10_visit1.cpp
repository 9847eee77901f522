// Visit 1 of the hub: the brooder table and the duckling under it, Brisa's
// food choice and feeding until her phone rings, the three dishes, the duck
// house and bedtime; the last laugh hands over to the level-complete screen.

#include "activities/level8/step10_marshlet.hpp"

#include "activities/level8/level8_sounds.hpp"
#include "activities/level8/level8_controller.hpp"
#include "platform/runtime.hpp"
#include "shell/swc_class.hpp"

namespace activities::level8 {

using platform::Clip;
using S = audio::SoundController_Level8;

namespace {

bool isFoodItem(const std::string& name) {
    return name.size() == 5 && name.rfind("food", 0) == 0 && name[4] >= '1' && name[4] <= '6';
}

}  // namespace

void Step10_Marshlet::buildVisit1Cases() {
    auto blankOff = [this](const char* n) {
        to(n, "blank");
        off(n);
        part(n).mouseChildren = false;
    };
    auto panelAt = [this](const char* label) { return [this, label] { return labelOf("foodOptns") == label; }; };
    tapCases = {
        {.on = "briGlowMc", .proxy = "dragMc", .then = [this] { pickProp("briGlowMc"); }},
        {.on = "hitDownDuckPlace", .demand = {&H, {N.clickFrGoOutDuck}, false},
         .then = [this] {
             off("hitDownDuckPlace");
             H.serve();
             served(H);
             hand1Position("blank");
             swapChildren(&part("swapMc"), &part("duck31"));
             to("duck31", "comeOutBack");
             playEffects("smallDuck");
             isQuack = true;
         }},
        {.on = "brisa1", .demand = {&K, {N.wantBackPlace}, true}, .proxy = "DBrisa",
         .then = [this, blankOff] {
             pickDirect("DBrisa", 2);
             blankOff("brisa1");
             served(K);
             hand1Position("brisaLbl");
             on("hitBrisaPlace");
         }},
        // The first press on the box opens the food panel; after a choice it carries the box.
        {.on = "foodBoxMc", .demand = {&K, {N.foodForDuck}, true},
         .when = [this] { return labelOf("foodOptns") != N.end; }, .then = [this] { openFoodPanel(); }},
        {.on = "foodBoxMc", .demand = {&K, {N.foodForDuck}, true}, .when = panelAt("end"), .proxy = "dragMc",
         .then = [this] { pickProp("foodBoxMc"); }},
        {.on = "foodBoxMc", .demand = {&H, {N.wantStrtFood}}, .proxy = "dragMc",
         .then = [this] { pickProp("foodBoxMc"); }},
        {.on = "hitBrisaPlace", .demand = {&K, {N.pickPhone}},
         .when = [this] { return labelOf("hand1") == N.toHer; },
         .then = [this] {
             K.serve();
             served(K);
             hand1Position("blank");
             to("brisa", "ringingPhone");
             off("hitBrisaPlace");
         }},
        {.on = "disheshMc", .proxy = "dragMc", .then = [this] { pickProp("disheshMc"); }},
        {.on = "waterMug", .proxy = "dragMc", .then = [this] { pickProp("waterMug"); }},
        {.on = "duck11", .demand = {&H, {N.wantWaterDuck}, true}, .proxy = "dragMc",
         .then = [this] {
             off("duck11");
             pickDirect("dragMc", 0, "duck11Mc");
             loopCntH = 0;
             to("duck11", "blank");
             hand1Position("duckPosLbl");
             on("hitDuckPlace");
         }},
        {.on = "brewerFood", .proxy = "dragMc", .then = [this] { pickProp("brewerFood"); }},
        {.on = "pomsy", .demand = {&H, {N.clickBack}, true}, .proxy = "DPomsy",
         .then = [this, blankOff] {
             pickDirect("DPomsy", 1);
             blankOff("pomsy");
             served(H);
             hand1Position("pomsy1Lbl");
             on("hitPomsy1Place");
         }},
        {.on = "duckHome", .proxy = "dragMc", .then = [this] { pickProp("duckHome"); }},
        {.on = "hitAllDucks", .demand = {&H, {N.wantAllDucks}, true}, .proxy = "DDuckALL",
         .then = [this] {
             off("hitAllDucks");
             pickDirect("DDuckALL", 1);
             for (const char* d : {"duck1", "duck2", "duck3"}) to(d, "blank");
             hand1Position("homeInLbl");
             on("hitHomeInPlace");
         }},
        {.on = "hitTbleLight", .demand = {&H, {N.clickFrBrLight}, true},
         .then = [this] {
             off("hitTbleLight");
             H.serve();
             served(H);
             hand1Position("blank");
             to("brinseaMc", 2);
             to("pomsy1", "lookAtHouse1");
         }},
        {.on = "hitSwitchPlace", .demand = {&H, {N.wantLighOff}, true},
         .then = [this] {
             off("hitSwitchPlace");
             H.serve();
             served(H);
             hand1Position("blank");
             playEffects("switch");
             to("switchMc", 2);
             to("lightAnim", 1);
             holdPicks();
             to("pomsy1", "normal1");
             for (const char* d : {"duck11", "duck32", "duck31"}) to(d, "sleeping");
             currentDemand = "callLevelup";
             nextAct1 = true;
         }},
    };

    auto carriedIs = [this](const char* label) { return [this, label] { return labelOf("dragMc") == label; }; };
    dropCases = {
        {.proxies = {"DBrisa"}, .area = "hitBrisaPlace",
         .then = [this] {
             off("hitBrisaPlace");
             hand1Position("blank");
             setFigure(K, "brisa");
             on("brisa");
             to("pomsy", "hLookAtBrisa");
             to("brisa", "standToSit");
             currentDemand = "brisaDropDuck";
             nextAct1 = true;
         }},
        {.proxies = {"DPomsy"}, .area = "hitPomsy1Place",
         .then = [this] {
             off("hitPomsy1Place");
             hand1Position("blank");
             setFigure(H, "pomsy1");
             on("pomsy1");
             to("pomsy1", "normal1");
             ask(H, N.wantHomeDec, {.at = {342, 101, false}, .calmUntilLive = true});
         }},
        {.proxies = {"DDuckALL"}, .area = "hitHomeInPlace",
         .then = [this] {
             off("hitHomeInPlace");
             hand1Position("blank");
             setFigure(H, "pomsy1");
             on("pomsy1");
             to("duck31", "dwnTable");
             to("duck32", "eatFoodAnim");
             to("duck11", "eatFoodAnim");
             served(H);
             loopCntH = 0;
             to("pomsy1", "lookAtHouse");
         }},
        {.proxies = {"dragMc"}, .demand = {&H, {N.wantGlowTbl}, true}, .when = carriedIs("briGlowMc"),
         .area = "hitTblPlace",
         .then = [this] {
             off("hitTblPlace");
             served(H);
             hand1Position("blank");
             to("pomsy", "normal");
             show("brinseaMc");
             to("duck3", "inDwnTbl");
             playEffects("smallDuck");
             quackCnt = 0;
             isQuack = true;
         }},
        // The friend's row is tested before the heroine's.
        {.proxies = {"dragMc"}, .demand = {&K, {N.foodForDuck}, true}, .when = carriedIs("foodBoxMc"),
         .area = "brisa",
         .then = [this] {
             off("brisa");
             served(K);
             hand1Position("blank");
             to("brisa", "getFoodFromBox");
         }},
        {.proxies = {"dragMc"}, .demand = {&H, {N.wantStrtFood}, true}, .when = carriedIs("foodBoxMc"),
         .area = "hitFoodBxPlace",
         .then = [this] {
             off("hitFoodBxPlace");
             served(H);
             hand1Position("blank");
             to("pomsy", "lookDwnObj");
             to("dish1", "foodAnim");
         }},
        {.proxies = {"dragMc"}, .demand = {&H, {N.wantDishesh}, true}, .when = carriedIs("disheshMc"),
         .area = "hitDishPlace",
         .then = [this] {
             off("hitDishPlace");
             served(H);
             hand1Position("blank");
             to("pomsy", "normal");
             for (const char* d : {"dish1", "dish2", "dish3"}) to(d, 1);
             ask(H, N.wantWater, {.calmUntilLive = true});
         }},
        {.proxies = {"dragMc"}, .demand = {&H, {N.wantWater}, true}, .when = carriedIs("waterMug"),
         .area = "hitWaterPlace",
         .then = [this] {
             off("hitWaterPlace");
             served(H);
             hand1Position("blank");
             to("pomsy", "lookDwnObj");
             to("dish2", "dropWater");
         }},
        {.proxies = {"dragMc"}, .demand = {&H, {N.wantWaterDuck}, true}, .when = carriedIs("duck11Mc"),
         .area = "hitDuckPlace",
         .then = [this] {
             off("hitDuckPlace");
             served(H);
             hand1Position("blank");
             to("duck1", "normal");
             to("pomsy", "normal");
             ask(H, N.wantBrewer, {.at = {285, 130, true}, .calmUntilLive = true});
         }},
        {.proxies = {"dragMc"}, .demand = {&H, {N.wantBrewer}, true}, .when = carriedIs("brewerFood"),
         .area = "hitBrewerPlace",
         .then = [this] {
             off("hitBrewerPlace");
             served(H);
             hand1Position("blank");
             to("pomsy", "lookDwnObj");
             to("dish3", "dropBrewAnim");
         }},
        {.proxies = {"dragMc"}, .demand = {&H, {N.wantHomeDec}, true}, .when = carriedIs("duckHome"),
         .area = "hitHomePlace",
         .then = [this] {
             off("hitHomePlace");
             served(H);
             hand1Position("blank");
             show("homeCenter");
             to("pomsy1", "makeIt");
         }},
    };
}

// --- the food panel ----------------------------------------------------------------------------

void Step10_Marshlet::openFoodPanel() {
    part("bubbleK").gotoAndStop(1);
    K.pauseWaiting();
    K.cancelBubble();
    to("brisa", "normalSit");
    playFrom("foodOptns", 2);
    for (int i = 1; i <= 6; ++i) to("foodOptns/foodPanel/food" + std::to_string(i), i);
}

bool Step10_Marshlet::panelButton(const std::string& name) {
    if (name == N.buyPopUpClose) {
        removePopup();
        playSound(S::SOUND_SELECTION);
        return true;
    }
    if (isFoodItem(name) && K.is(N.foodForDuck) && labelOf("foodOptns") == N.selectFood) {
        chooseFood(name);
        return true;
    }
    return false;
}

void Step10_Marshlet::chooseFood(const std::string& item) {
    to("foodBoxMc", item);
    isSelected = true;
    playFrom("foodOptns", "goBack");
    hide("foodOptns");
}

void Step10_Marshlet::afterFoodActivity() {
    const std::string food = labelOf("foodBoxMc");
    b8_.currentFColor2 = food;
    b8_.duckFood = food;
    if (shell::SWCClass* h = host()) h->currentFoodColor2 = food;
    setFigure(K, "brisa");
    ask(K, N.foodForDuck, {.calmUntilLive = true});
    Clip& sparkle = part("sparkle");
    bringToFront(&sparkle);
    sparkle.x = 558;
    sparkle.y = 190;
    sparkle.gotoAndPlay(2);
    playEffects("starAppear");
    isSelected = false;
}

void Step10_Marshlet::removePopup() {
    if (labelOf("foodOptns") != N.selectFood) return;
    ask(K, N.foodForDuck);
    to("brisa", "normalSit");
    playFrom("foodOptns", "goBack");
}

// --- the callbacks of visit 1 -------------------------------------------------------------------

void Step10_Marshlet::inDwnTblDone() {
    to("duck3", "blank");
    to("duck31", "dwnTable");
    isQuack = false;
    to("pomsy", "dwnLaugh");
    playEffects("laugh");
    restartHappyPause();
}

void Step10_Marshlet::ntStartedDone() {
    to("pomsy", "hLookAtDuck");
    // Only the hand shows this wish: no bubble, no impatience.
    H.wish(N.clickFrGoOutDuck);
    H.pauseWaiting();
    on("hitDownDuckPlace");
    hand1Position("frOutDuckLbl");
}

void Step10_Marshlet::comeOutBackDone() {
    swapChildren(&part("swapMc"), &part("duck31"));
    to("pomsy", "normal");
    to("duck31", "blank");
    to("duck3", "normal");
    isQuack = false;
    to("brisa1", "ExpNormalDuck");
    setFigure(K, "brisa1");
    on("brisa1");
    ask(K, N.wantBackPlace, {.at = {366, 99, false}, .calmUntilLive = true});
}

void Step10_Marshlet::dropDuckOnFloorDone() { to("brisa", "normalSit"); }

void Step10_Marshlet::showFoodBox() {
    show("foodBoxMc");
    off("foodBoxMc");
}

void Step10_Marshlet::getFoodFromBoxDone() {
    to("duck2", "Jumpnearbrisa");
    to("brisa", "startFeedingFood");
}

void Step10_Marshlet::startFeedDone() {
    to("duck2", "blank");
    to("brisa", "feedingFood");
    to("pomsy", "lookAtBrisaHand");
}

void Step10_Marshlet::feedingFoodDone() {
    const std::string label = labelOf("brisa");
    if (label == N.feedingFood) {
        playEffects("mobile");
        to("duck2", "reverseBackToPosition");
        to("brisa", "normalWithPhoneRinging");
        to("pomsy", "normal");
        ask(K, N.pickPhone, {.at = {345, 125, false}, .calmUntilLive = true});
    } else if (label == N.goingDialog) {
        to("brisa", "normalWithPhoneInHandlookAtPomsy");
        to("pomsy", "okByeSay");
    } else if (label == N.gettingStand) {
        to("brisa", "leaveOut");
    }
}

void Step10_Marshlet::ringingPhoneDone() {
    to("brisa", "lookingAtPhone");
    playEffects("msgTone");
}

void Step10_Marshlet::lookingAtPhoneDone() {
    genCnt = 0;
    K.serve();
    to("brisa", "goingDialog");
    to("pomsy", "hLookAtBrisa");
}

void Step10_Marshlet::okByeSayDone() {
    to("brisa", "gettingStand");
    to("duck2", "normal");
}

void Step10_Marshlet::itsTooLateDone() { to("brisa", "duckDropAnim"); }

void Step10_Marshlet::duckDropAnimDone() {
    to("duck2", "normal");
    to("brisa", "kLookAtPomsy");
    to("pomsy", "okByeSay");
}

void Step10_Marshlet::goOutAnimDone() {
    ask(H, N.wantDishesh, {.calmUntilLive = true});
    to("pomsy", "normal");
    to("brisa", "blank");
}

void Step10_Marshlet::dropWaterDone() {
    Clip& mug = part("waterMug");
    mug.gotoAndStop(2);
    mug.visible = true;
    mug.mouseEnabled = false;
    to("dish2", "waterNormal");
    to("pomsy", "hLookAtDuck");
    to("duck11", "comeInDuck11");
}

void Step10_Marshlet::swapIndex() { swapChildren(&part("dish3"), &part("duck11")); }

void Step10_Marshlet::comeInDuck11Done() {
    loopCntD = 0;
    to("duck11", "drinkWater");
}

void Step10_Marshlet::drinkLaugh() {
    ++loopCntH;
    if (loopCntH != 1) return;
    to("pomsy", "lookDwnLaugh");
    playEffects("laugh");
    playEffects("duckDrink");
    restartHappyPause();
}

void Step10_Marshlet::dropBrewAnimDone() {
    show("brewerFood");
    off("brewerFood");
    to("pomsy", "normal");
    to("dish3", "brewNormal");
    ask(H, N.wantStrtFood, {.calmUntilLive = true});
}

void Step10_Marshlet::foodAnimDone() {
    off("foodBoxMc");
    to("foodBoxMc", b8_.duckFood);
    to("pomsy", "normal");
    to("dish1", "feedNormal");
    ask(H, N.clickBack, {.at = {521, 160, false}, .calmUntilLive = true});
}

void Step10_Marshlet::makeItDone() {
    to("pomsy1", "normal1");
    ask(H, N.wantAllDucks, {.calmUntilLive = true});
}

void Step10_Marshlet::lookAtHouseDone() {
    const std::string label = labelOf("pomsy1");
    if (label == N.lookAtHouse) {
        to("pomsy1", "normal1");
        ask(H, N.clickFrBrLight, {.calmUntilLive = true});
    } else if (label == N.lookAtHouse1) {
        to("pomsy1", "lookAtHouseAll");
        loopCntH = 0;
        isCan = true;
    }
}

void Step10_Marshlet::kissAnimDone() {
    to("duck31", "dwnTable");
    to("duck32", "normal");
    to("duck11", "lookAtPomsy");
    to("pomsy1", "gdNightSay");
}

void Step10_Marshlet::gdNightSayDone() {
    to("pomsy1", "lookAtHouseAll");
    playEffects("allDuckSqueak");
    to("duck11", "shouting");
    to("duck32", "shouting");
    playFrom("quackMc", 1);
    loopCntH = 0;
    isCan1 = true;
}

// --- hover tips ---------------------------------------------------------------------------------

void Step10_Marshlet::onMove(platform::Event& e) {
    if (carried() || finished()) return;
    struct Tip {
        const char* over;
        const char* label;
        double x, y;
    };
    static constexpr Tip kTips[] = {{"waterMug", "waterMugLbl", 626.35, 131.1},
                                    {"foodBoxMc", "foodBoxMcLbl", 560.8, 132.65},
                                    {"brewerFood", "brewerFoodLbl", 500.8, 134.15}};
    Clip& tool = part("tool");
    for (const Tip& t : kTips) {
        if (e.targetName != t.over) continue;
        tool.gotoAndStop(t.label);
        tool.x = t.x;
        tool.y = t.y;
        return;
    }
    tool.x = -500;
}

}  // namespace activities::level8
