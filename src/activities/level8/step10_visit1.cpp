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

// Accepts exactly food1 to food6: food7 fails the digit range and food10 the length. Calling rfind
// from position 0 makes it a plain prefix test.
bool isFoodItem(const std::string& name) {
    return name.size() == 5 && name.rfind("food", 0) == 0 && name[4] >= '1' && name[4] <= '6';
}

}  // namespace

// The wishes for the dishes run in a fixed chain: dishes, water, the duck at the water, brewer
// food, starter food. Each drop row or the Done callback of the clip it starts leads to the next,
// so a row can't be moved in the story without changing the ask before it.
void Step10_Marshlet::buildVisit1Cases() {
    auto blankOff = [this](const StepName& n) {
        to(n, N.blank);
        off(n);
        part(n).mouseChildren = false;
    };
    // Reads the panel's label when the press comes, not when the table is built. The label end
    // means that a food has been chosen, and it decides whether a press on the box opens the panel
    // or lifts the box.
    auto panelAt = [this](const char* label) { return [this, label] { return labelOf(N.foodOptns) == label; }; };
    tapCases = {
        {.on = "briGlowMc", .proxy = "dragMc", .then = [this] { pickProp("briGlowMc"); }},
        {.on = "hitDownDuckPlace", .demand = {&H, {N.clickFrGoOutDuck}, false},
         .then = [this] {
             // Nothing is carried in this row, so the press itself serves the wish. The depth swap
             // lets duck31 come out in front or behind as its clip needs, and comeOutBackDone
             // swaps back; isQuack is also cleared there.
             off(N.hitDownDuckPlace);
             H.serve();
             served(H);
             hand1Position(N.blank);
             swapChildren(&part(N.swapMc), &part(N.duck31));
             to(N.duck31, N.comeOutBack);
             playEffects(C.smallDuck);
             isQuack = true;
         }},
        {.on = "brisa1", .demand = {&K, {N.wantBackPlace}, true}, .proxy = "DBrisa",
         .then = [this, blankOff] {
             // Shows frame 2 of the proxy, where visit 0 uses frame 1. As in that visit the wish
             // is served at the pick, so the DBrisa drop row tests no demand.
             pickDirect("DBrisa", 2);
             blankOff(N.brisa1);
             served(K);
             hand1Position(N.brisaLbl);
             on(N.hitBrisaPlace);
         }},
        // The first press on the box opens the food panel; after a choice it carries the box.
        {.on = "foodBoxMc", .demand = {&K, {N.foodForDuck}, true},
         .when = [this] { return labelOf(N.foodOptns) != N.end; }, .then = [this] { openFoodPanel(); }},
        {.on = "foodBoxMc", .demand = {&K, {N.foodForDuck}, true}, .when = panelAt("end"), .proxy = "dragMc",
         .then = [this] { pickProp("foodBoxMc"); }},
        {.on = "foodBoxMc", .demand = {&H, {N.wantStrtFood}}, .proxy = "dragMc",
         .then = [this] { pickProp("foodBoxMc"); }},
        {.on = "hitBrisaPlace", .demand = {&K, {N.pickPhone}},
         .when = [this] { return labelOf(N.hand1) == N.toHer; },
         .then = [this] {
             // hitBrisaPlace has two uses: the area where Brisa is dropped, and later the place to
             // press for her phone. The test on the hand's label toHer keeps the second use from
             // answering before the hand points there.
             K.serve();
             served(K);
             hand1Position(N.blank);
             to(N.brisa, N.ringingPhone);
             off(N.hitBrisaPlace);
         }},
        {.on = "disheshMc", .proxy = "dragMc", .then = [this] { pickProp("disheshMc"); }},
        {.on = "waterMug", .proxy = "dragMc", .then = [this] { pickProp("waterMug"); }},
        {.on = "duck11", .demand = {&H, {N.wantWaterDuck}, true}, .proxy = "dragMc",
         .then = [this] {
             // The duckling is carried under the label duck11Mc, which the wantWaterDuck drop row
             // looks for; the wish stays open until that drop.
             off(N.duck11);
             pickDirect("dragMc", 0, "duck11Mc");
             loopCntH = 0;
             to(N.duck11, N.blank);
             hand1Position(N.duckPosLbl);
             on(N.hitDuckPlace);
         }},
        {.on = "brewerFood", .proxy = "dragMc", .then = [this] { pickProp("brewerFood"); }},
        {.on = "pomsy", .demand = {&H, {N.clickBack}, true}, .proxy = "DPomsy",
         .then = [this, blankOff] {
             pickDirect("DPomsy", 1);
             blankOff(N.pomsy);
             served(H);
             hand1Position(N.pomsy1Lbl);
             on(N.hitPomsy1Place);
         }},
        {.on = "duckHome", .proxy = "dragMc", .then = [this] { pickProp("duckHome"); }},
        {.on = "hitAllDucks", .demand = {&H, {N.wantAllDucks}, true}, .proxy = "DDuckALL",
         .then = [this] {
             // One proxy stands for three ducklings, so the three figures are blanked together.
             // The wish is served only when they are dropped at the house.
             off(N.hitAllDucks);
             pickDirect("DDuckALL", 1);
             for (const StepName& d : {N.duck1, N.duck2, N.duck3}) to(d, N.blank);
             hand1Position(N.homeInLbl);
             on(N.hitHomeInPlace);
         }},
        {.on = "hitTbleLight", .demand = {&H, {N.clickFrBrLight}, true},
         .then = [this] {
             // The label lookAtHouse1 matters: lookAtHouseDone tells this second look from the
             // first by it, and goes on to the bedtime wait instead of asking for the light again.
             off(N.hitTbleLight);
             H.serve();
             served(H);
             hand1Position(N.blank);
             to(N.brinseaMc, 2);
             to(N.pomsy1, N.lookAtHouse1);
         }},
        {.on = "hitSwitchPlace", .demand = {&H, {N.wantLighOff}, true},
         .then = [this] {
             // The last press of the story. Picks are held from here on, the ducklings sleep, and
             // the delayed action callLevelup ends the level. currentDemand is set before nextAct1
             // so that the timer never starts with an older action name.
             off(N.hitSwitchPlace);
             H.serve();
             served(H);
             hand1Position(N.blank);
             playEffects(C.switchKey);
             to(N.switchMc, 2);
             to(N.lightAnim, 1);
             holdPicks();
             to(N.pomsy1, N.normal1);
             for (const StepName& d : {N.duck11, N.duck32, N.duck31}) to(d, N.sleeping);
             currentDemand = "callLevelup";
             nextAct1 = true;
         }},
    };

    auto carriedIs = [this](const char* label) { return [this, label] { return labelOf(N.dragMc) == label; }; };
    dropCases = {
        {.proxies = {"DBrisa"}, .area = "hitBrisaPlace",
         .then = [this] {
             // K goes back to the figure brisa before that figure sits down. The duckling is put
             // down by the delayed action brisaDropDuck, not by this row.
             off(N.hitBrisaPlace);
             hand1Position(N.blank);
             setFigure(K, N.brisa);
             on(N.brisa);
             to(N.pomsy, N.hLookAtBrisa);
             to(N.brisa, N.standToSit);
             currentDemand = "brisaDropDuck";
             nextAct1 = true;
         }},
        {.proxies = {"DPomsy"}, .area = "hitPomsy1Place",
         .then = [this] {
             off(N.hitPomsy1Place);
             hand1Position(N.blank);
             setFigure(H, N.pomsy1);
             on(N.pomsy1);
             to(N.pomsy1, N.normal1);
             ask(H, N.wantHomeDec, {.at = {342, 101, false}, .calmUntilLive = true});
         }},
        {.proxies = {"DDuckALL"}, .area = "hitHomeInPlace",
         .then = [this] {
             // The ducklings come back as other figures, duck31, duck32 and duck11, in place of
             // duck1, duck2 and duck3, which were blanked at the pick. Later bedtime steps drive
             // these new figures.
             off(N.hitHomeInPlace);
             hand1Position(N.blank);
             setFigure(H, N.pomsy1);
             on(N.pomsy1);
             to(N.duck31, N.dwnTable);
             to(N.duck32, N.eatFoodAnim);
             to(N.duck11, N.eatFoodAnim);
             served(H);
             loopCntH = 0;
             to(N.pomsy1, N.lookAtHouse);
         }},
        {.proxies = {"dragMc"}, .demand = {&H, {N.wantGlowTbl}, true}, .when = carriedIs("briGlowMc"),
         .area = "hitTblPlace",
         .then = [this] {
             // quackCnt is cleared before isQuack is raised, so the quacking starts a fresh count;
             // inDwnTblDone ends it.
             off(N.hitTblPlace);
             served(H);
             hand1Position(N.blank);
             to(N.pomsy, N.normal);
             show(N.brinseaMc);
             to(N.duck3, N.inDwnTbl);
             playEffects(C.smallDuck);
             quackCnt = 0;
             isQuack = true;
         }},
        // The friend's row is tested before the heroine's.
        {.proxies = {"dragMc"}, .demand = {&K, {N.foodForDuck}, true}, .when = carriedIs("foodBoxMc"),
         .area = "brisa",
         .then = [this] {
             off(N.brisa);
             served(K);
             hand1Position(N.blank);
             to(N.brisa, N.getFoodFromBox);
         }},
        {.proxies = {"dragMc"}, .demand = {&H, {N.wantStrtFood}, true}, .when = carriedIs("foodBoxMc"),
         .area = "hitFoodBxPlace",
         .then = [this] {
             // The same box was carried to Brisa earlier under the same label. The open wish,
             // foodForDuck or wantStrtFood, is what separates the two rows.
             off(N.hitFoodBxPlace);
             served(H);
             hand1Position(N.blank);
             to(N.pomsy, N.lookDwnObj);
             to(N.dish1, N.foodAnim);
         }},
        {.proxies = {"dragMc"}, .demand = {&H, {N.wantDishesh}, true}, .when = carriedIs("disheshMc"),
         .area = "hitDishPlace",
         .then = [this] {
             off(N.hitDishPlace);
             served(H);
             hand1Position(N.blank);
             to(N.pomsy, N.normal);
             for (const StepName& d : {N.dish1, N.dish2, N.dish3}) to(d, 1);
             ask(H, N.wantWater, {.calmUntilLive = true});
         }},
        {.proxies = {"dragMc"}, .demand = {&H, {N.wantWater}, true}, .when = carriedIs("waterMug"),
         .area = "hitWaterPlace",
         .then = [this] {
             off(N.hitWaterPlace);
             served(H);
             hand1Position(N.blank);
             to(N.pomsy, N.lookDwnObj);
             to(N.dish2, N.dropWater);
         }},
        {.proxies = {"dragMc"}, .demand = {&H, {N.wantWaterDuck}, true}, .when = carriedIs("duck11Mc"),
         .area = "hitDuckPlace",
         .then = [this] {
             off(N.hitDuckPlace);
             served(H);
             hand1Position(N.blank);
             to(N.duck1, N.normal);
             to(N.pomsy, N.normal);
             ask(H, N.wantBrewer, {.at = {285, 130, true}, .calmUntilLive = true});
         }},
        {.proxies = {"dragMc"}, .demand = {&H, {N.wantBrewer}, true}, .when = carriedIs("brewerFood"),
         .area = "hitBrewerPlace",
         .then = [this] {
             off(N.hitBrewerPlace);
             served(H);
             hand1Position(N.blank);
             to(N.pomsy, N.lookDwnObj);
             to(N.dish3, N.dropBrewAnim);
         }},
        {.proxies = {"dragMc"}, .demand = {&H, {N.wantHomeDec}, true}, .when = carriedIs("duckHome"),
         .area = "hitHomePlace",
         .then = [this] {
             off(N.hitHomePlace);
             served(H);
             hand1Position(N.blank);
             show(N.homeCenter);
             to(N.pomsy1, N.makeIt);
         }},
    };
}

// --- the food panel ----------------------------------------------------------------------------

void Step10_Marshlet::openFoodPanel() {
    // The bubble is put to rest and K's waiting paused, so Brisa doesn't grow impatient while the
    // player is choosing. The panel starts from frame 2 because frame 1 is its closed rest.
    part(N.bubbleK).gotoAndStop(1);
    K.pauseWaiting();
    K.cancelBubble();
    to(N.brisa, N.normalSit);
    playFrom(N.foodOptns, 2);
    // Item N shows frame N, so food3 stands at frame 3. The item's name, not this number, is what
    // chooseFood passes on.
    for (int i = 1; i <= 6; ++i) to("foodOptns/foodPanel/food" + std::to_string(i), i);
}

// Returns true when the press was used. A food counts only while Brisa's wish is open and the
// panel stands at selectFood, so a second press after the panel has gone to goBack isn't taken as
// another choice.
bool Step10_Marshlet::panelButton(const std::string& name) {
    if (name == N.buyPopUpClose) {
        removePopup();
        playSound(S::SOUND_SELECTION);
        return true;
    }
    if (isFoodItem(name) && K.is(N.foodForDuck) && labelOf(N.foodOptns) == N.selectFood) {
        chooseFood(name);
        return true;
    }
    return false;
}

// The order matters: the box must hold the choice and isSelected must be set before the panel
// plays on, because its frame 4 reads the flag and then calls afterFoodActivity, which reads the
// box. Hidden, the panel still plays to that frame.
void Step10_Marshlet::chooseFood(const std::string& item) {
    to(N.foodBoxMc, item);
    isSelected = true;
    playFrom(N.foodOptns, N.goBack);
    hide(N.foodOptns);
}

// Takes the choice from the box's label: after a press on food3, currentFColor2 and duckFood both
// become food3, as does the host's colour if there is a host. The wish is then asked again, and
// with the panel at end the next press on the box carries it.
void Step10_Marshlet::afterFoodActivity() {
    const std::string food = labelOf(N.foodBoxMc);
    b8_.currentFColor2 = food;
    b8_.duckFood = food;
    if (shell::SWCClass* h = host()) h->currentFoodColor2 = food;
    setFigure(K, N.brisa);
    ask(K, N.foodForDuck, {.calmUntilLive = true});
    Clip& sparkle = part(N.sparkle);
    bringToFront(&sparkle);
    sparkle.x = 558;
    sparkle.y = 190;
    // Starts at 2 because frame 1 stops the clip; at frame 8 it returns to that rest by itself.
    sparkle.gotoAndPlay(2);
    playEffects(C.starAppear);
    isSelected = false;
}

// Does nothing unless the panel stands open. Opening cancelled the bubble, so the wish has to be
// asked again; isSelected is still false, so frame 4 sends the panel back to rest and the next
// press opens it anew.
void Step10_Marshlet::removePopup() {
    if (labelOf(N.foodOptns) != N.selectFood) return;
    ask(K, N.foodForDuck);
    to(N.brisa, N.normalSit);
    playFrom(N.foodOptns, N.goBack);
}

// --- the callbacks of visit 1 -------------------------------------------------------------------

void Step10_Marshlet::inDwnTblDone() {
    to(N.duck3, N.blank);
    to(N.duck31, N.dwnTable);
    isQuack = false;
    to(N.pomsy, N.dwnLaugh);
    playEffects(C.laugh);
    restartHappyPause();
}

void Step10_Marshlet::ntStartedDone() {
    to(N.pomsy, N.hLookAtDuck);
    // Only the hand shows this wish: no bubble, no impatience.
    H.wish(N.clickFrGoOutDuck);
    H.pauseWaiting();
    // The tap row needs both this wish and a live place to press. With no bubble shown, the place
    // is turned on here by hand.
    on(N.hitDownDuckPlace);
    hand1Position(N.frOutDuckLbl);
}

// The second swap puts swapMc and duck31 back in their order. The duckling then changes from
// duck31 to duck3, and K is given the sofa figure before Brisa asks to be moved.
void Step10_Marshlet::comeOutBackDone() {
    swapChildren(&part(N.swapMc), &part(N.duck31));
    to(N.pomsy, N.normal);
    to(N.duck31, N.blank);
    to(N.duck3, N.normal);
    isQuack = false;
    to(N.brisa1, N.ExpNormalDuck);
    setFigure(K, N.brisa1);
    on(N.brisa1);
    ask(K, N.wantBackPlace, {.at = {366, 99, false}, .calmUntilLive = true});
}

void Step10_Marshlet::dropDuckOnFloorDone() { to(N.brisa, N.normalSit); }

void Step10_Marshlet::showFoodBox() {
    show(N.foodBoxMc);
    off(N.foodBoxMc);
}

void Step10_Marshlet::getFoodFromBoxDone() {
    to(N.duck2, N.Jumpnearbrisa);
    to(N.brisa, N.startFeedingFood);
}

void Step10_Marshlet::startFeedDone() {
    to(N.duck2, N.blank);
    to(N.brisa, N.feedingFood);
    to(N.pomsy, N.lookAtBrisaHand);
}

// Three of Brisa's clips end here and her label picks the next step: after feeding the phone rings
// and she wants it picked up; after the talk Pomsy says goodbye; after standing up she leaves. The
// label is read before the branches move her on.
void Step10_Marshlet::feedingFoodDone() {
    const std::string label = labelOf(N.brisa);
    if (label == N.feedingFood) {
        playEffects(C.mobile);
        to(N.duck2, N.reverseBackToPosition);
        to(N.brisa, N.normalWithPhoneRinging);
        to(N.pomsy, N.normal);
        ask(K, N.pickPhone, {.at = {345, 125, false}, .calmUntilLive = true});
    } else if (label == N.goingDialog) {
        to(N.brisa, N.normalWithPhoneInHandlookAtPomsy);
        to(N.pomsy, N.okByeSay);
    } else if (label == N.gettingStand) {
        to(N.brisa, N.leaveOut);
    }
}

void Step10_Marshlet::ringingPhoneDone() {
    to(N.brisa, N.lookingAtPhone);
    playEffects(C.msgTone);
}

void Step10_Marshlet::lookingAtPhoneDone() {
    genCnt = 0;
    K.serve();
    to(N.brisa, N.goingDialog);
    to(N.pomsy, N.hLookAtBrisa);
}

void Step10_Marshlet::okByeSayDone() {
    to(N.brisa, N.gettingStand);
    to(N.duck2, N.normal);
}

void Step10_Marshlet::itsTooLateDone() { to(N.brisa, N.duckDropAnim); }

// Joins the same goodbye that the end of the phone talk leads to, so okByeSayDone follows from
// both.
void Step10_Marshlet::duckDropAnimDone() {
    to(N.duck2, N.normal);
    to(N.brisa, N.kLookAtPomsy);
    to(N.pomsy, N.okByeSay);
}

// Brisa is blanked here, and the wishes asked from now on are Pomsy's.
void Step10_Marshlet::goOutAnimDone() {
    ask(H, N.wantDishesh, {.calmUntilLive = true});
    to(N.pomsy, N.normal);
    to(N.brisa, N.blank);
}

// The mug is set by hand on frame 2, visible but closed to the mouse, so it stands as a prop and
// can't be picked again.
void Step10_Marshlet::dropWaterDone() {
    Clip& mug = part(N.waterMug);
    mug.gotoAndStop(2);
    mug.visible = true;
    mug.mouseEnabled = false;
    to(N.dish2, N.waterNormal);
    to(N.pomsy, N.hLookAtDuck);
    to(N.duck11, N.comeInDuck11);
}

// Each call exchanges the two depths, so a second call puts them back.
void Step10_Marshlet::swapIndex() { swapChildren(&part(N.dish3), &part(N.duck11)); }

void Step10_Marshlet::comeInDuck11Done() {
    loopCntD = 0;
    to(N.duck11, N.drinkWater);
}

// Only the call that brings the counter from 0 to 1 laughs; with the counter at 1 the next call
// makes it 2 and returns. The counter must therefore be 0 before the duckling starts drinking, or
// no laugh comes.
void Step10_Marshlet::drinkLaugh() {
    ++loopCntH;
    if (loopCntH != 1) return;
    to(N.pomsy, N.lookDwnLaugh);
    playEffects(C.laugh);
    playEffects(C.duckDrink);
    restartHappyPause();
}

void Step10_Marshlet::dropBrewAnimDone() {
    show(N.brewerFood);
    off(N.brewerFood);
    to(N.pomsy, N.normal);
    to(N.dish3, N.brewNormal);
    ask(H, N.wantStrtFood, {.calmUntilLive = true});
}

// The box takes its label from the board's duckFood, so it shows the chosen food again whatever
// frame it was left on.
void Step10_Marshlet::foodAnimDone() {
    off(N.foodBoxMc);
    to(N.foodBoxMc, b8_.duckFood);
    to(N.pomsy, N.normal);
    to(N.dish1, N.feedNormal);
    ask(H, N.clickBack, {.at = {521, 160, false}, .calmUntilLive = true});
}

void Step10_Marshlet::makeItDone() {
    to(N.pomsy1, N.normal1);
    ask(H, N.wantAllDucks, {.calmUntilLive = true});
}

// The first look, after the ducklings are in, asks for the light. The second, after the light,
// starts the 15-frame wait before the kiss, with the counter cleared first so that the wait isn't
// cut short.
void Step10_Marshlet::lookAtHouseDone() {
    const std::string label = labelOf(N.pomsy1);
    if (label == N.lookAtHouse) {
        to(N.pomsy1, N.normal1);
        ask(H, N.clickFrBrLight, {.calmUntilLive = true});
    } else if (label == N.lookAtHouse1) {
        to(N.pomsy1, N.lookAtHouseAll);
        loopCntH = 0;
        isCan = true;
    }
}

void Step10_Marshlet::kissAnimDone() {
    to(N.duck31, N.dwnTable);
    to(N.duck32, N.normal);
    to(N.duck11, N.lookAtPomsy);
    to(N.pomsy1, N.gdNightSay);
}

// The quacking picture loops from frame 10 back to 1, so it goes on until something sends it
// elsewhere. isCan1 starts the 25 frames of bedtime noise, counted from the cleared loopCntH.
void Step10_Marshlet::gdNightSayDone() {
    to(N.pomsy1, N.lookAtHouseAll);
    playEffects(C.allDuckSqueak);
    to(N.duck11, N.shouting);
    to(N.duck32, N.shouting);
    playFrom(N.quackMc, 1);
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
    // Each row holds the name under the pointer, the tip's frame label and the tip's place. A
    // pointer over foodBoxMc, for example, puts the tip at 560.8, 132.65.
    static constexpr Tip kTips[] = {{"waterMug", "waterMugLbl", 626.35, 131.1},
                                    {"foodBoxMc", "foodBoxMcLbl", 560.8, 132.65},
                                    {"brewerFood", "brewerFoodLbl", 500.8, 134.15}};
    Clip& tool = part(N.tool);
    for (const Tip& t : kTips) {
        if (e.targetName != t.over) continue;
        tool.gotoAndStop(t.label);
        tool.x = t.x;
        tool.y = t.y;
        return;
    }
    // Over anything else the tip is moved off to the left instead of being hidden; its frame and y
    // stay as they were until the next match sets them.
    tool.x = -500;
}

}  // namespace activities::level8
