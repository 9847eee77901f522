// The farewell at the cashier after the billing: the cashier thanks the
// family, the mother asks for her bag, Pomsy for the basket with the
// ducklings, everybody says goodbye and laughs, and the level-complete
// screen follows. Every scene starts 10 frames after it is set.

#include "activities/level5/step5_marshlet.hpp"

#include "activities/level5/level5_sounds.hpp"
#include "activities/level5/level5_controller.hpp"

namespace activities::level5 {

using S = audio::SoundController_Level5;

// Runs the farewell as a chain in which each step arms the next. The scene timer passes
// currentDemand to farewellScene, and welcomeDone asks for the bag. Its drop on mom1 queues the
// basket request, and the basket's drop on pomsy4 queues the goodbyes. afterByebye then starts the
// laugh that ends the level.
void Step5_Marshlet::buildFarewellCases() {
    tapCases = {
        {.on = "bagMc", .demand = {&M, {N.bagPick}, true}, .proxy = "DbagMc", .then = [this] {
             playEffects(C.click);
             pickFigure("DbagMc", 1);
             on(N.mom1);
             hide(N.bagMc);
         }},
        {.on = "basketMc", .demand = {&H, {N.pickBasket}, true}, .proxy = "DBasketDuck", .then = [this] {
             to(N.basketMc, N.blank);
             pickFigure("DBasketDuck", 1);
             on(N.pomsy4);
             playEffects(C.click);
         }},
    };
    dropCases = {
        {.proxies = {"DbagMc"}, .area = "mom1", .then = [this] {
             closeBubble(M, true);
             M.serve();
             to(N.hand1, 1);
             to(N.mom1, N.ExpNormalBag);
             later(N.askForBasket);
         }},
        {.proxies = {"DBasketDuck"}, .area = "pomsy4", .then = [this] {
             closeBubble(H, true);
             H.serve();
             to(N.hand1, 1);
             to(N.pomsy4, N.ExpNormalBN);
             later(N.byeRec);
         }},
    };
}

void Step5_Marshlet::farewellScene(const std::string& scene) {
    if (scene == N.M_thanku) {
        to(N.mom1, N.lookAtPomsyNB);
        to(N.ladyMc, N.thankYouForShopping);
    } else if (scene == N.askForBasket) {
        // This exact label is the first rung of the counter's ladder in hubImpatience: watch,
        // tense, sobbing, then back to tense. ExpNormalBas from welcomeDone matches no rung.
        to(N.pomsy4, N.ExpNormalBas22);
        part(N.bubbleH).scaleY = 1;
        ask(H, N.pickBasket, {.at = {400, 184, false}});
    } else if (scene == N.byeRec) {
        // nextActivity clears nextAct before it runs a scene, so the later() below can arm the
        // timer again for CashierSayBye.
        loopCntH = 0;
        to(N.ladyMc, N.lookAtDuck);
        to(N.mom1, N.mlookAtDuck);
        to(N.pomsy4, N.normalLookatBasket);
        later(N.CashierSayBye);
    } else if (scene == N.CashierSayBye) {
        to(N.ladyMc, N.byebye);
        playEffects(C.shpkBye);
    }
}

// setUpScene tied both channels to pomsy and mom, which are blank in this mode, so they move to
// pomsy4 and mom1 here, the mother's before her request.
void Step5_Marshlet::welcomeDone() {
    to(N.ladyMc, N.normal);
    to(N.pomsy4, N.ExpNormalBas);
    setFigure(H, N.pomsy4);
    to(N.mom1, N.normal);
    setFigure(M, N.mom1);
    part(N.bubbleM).scaleY = 1;
    ask(M, N.bagPick, {.at = {340, 104, false}});
}

// The endLaugh label on pomsy4 is what happyEndings looks for; its action copies gameScore to the
// board and calls finish().
void Step5_Marshlet::afterByebye() {
    to(N.ladyMc, N.laugh);
    to(N.pomsy4, N.endLaugh);
    playEffects(C.shpkLaugh);
    playEffects(C.laugh);
    to(N.mom1, N.laughLast);
    playEffects(C.momLaugh);
    restartHappyPause();
}

void Step5_Marshlet::permissionTalkDone() { to(N.mom, N.lookAtPomsy); }

void Step5_Marshlet::watUWantDone() {
    to(N.mom, N.lookAtPomsyNB);
    to(N.pomsy1, N.okSay);
}

}  // namespace activities::level5
