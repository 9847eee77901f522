// The farewell at the cashier after the billing: the cashier thanks the
// family, the mother asks for her bag, Pomsy for the basket with the
// ducklings, everybody says goodbye and laughs, and the level-complete
// screen follows. Every scene starts 10 frames after it is set.

#include "activities/level5/step5_marshlet.hpp"

#include "activities/level5/level5_sounds.hpp"
#include "activities/level5/level5_controller.hpp"

namespace activities::level5 {

using S = audio::SoundController_Level5;

void Step5_Marshlet::buildFarewellCases() {
    tapCases = {
        {.on = "bagMc", .demand = {&M, {N.bagPick}, true}, .proxy = "DbagMc", .then = [this] {
             playEffects("click");
             pickFigure("DbagMc", 1);
             on("mom1");
             hide("bagMc");
         }},
        {.on = "basketMc", .demand = {&H, {N.pickBasket}, true}, .proxy = "DBasketDuck", .then = [this] {
             to("basketMc", "blank");
             pickFigure("DBasketDuck", 1);
             on("pomsy4");
             playEffects("click");
         }},
    };
    dropCases = {
        {.proxies = {"DbagMc"}, .area = "mom1", .then = [this] {
             closeBubble(M, true);
             M.serve();
             to("hand1", 1);
             to("mom1", "ExpNormalBag");
             later(N.askForBasket);
         }},
        {.proxies = {"DBasketDuck"}, .area = "pomsy4", .then = [this] {
             closeBubble(H, true);
             H.serve();
             to("hand1", 1);
             to("pomsy4", "ExpNormalBN");
             later(N.byeRec);
         }},
    };
}

void Step5_Marshlet::farewellScene(const std::string& scene) {
    if (scene == N.M_thanku) {
        to("mom1", "lookAtPomsyNB");
        to("ladyMc", "thankYouForShopping");
    } else if (scene == N.askForBasket) {
        to("pomsy4", "ExpNormalBas22");
        part("bubbleH").scaleY = 1;
        ask(H, N.pickBasket, {.at = {400, 184, false}});
    } else if (scene == N.byeRec) {
        loopCntH = 0;
        to("ladyMc", "lookAtDuck");
        to("mom1", "mlookAtDuck");
        to("pomsy4", "normalLookatBasket");
        later(N.CashierSayBye);
    } else if (scene == N.CashierSayBye) {
        to("ladyMc", "byebye");
        playEffects("shpkBye");
    }
}

void Step5_Marshlet::welcomeDone() {
    to("ladyMc", "normal");
    to("pomsy4", "ExpNormalBas");
    setFigure(H, "pomsy4");
    to("mom1", "normal");
    setFigure(M, "mom1");
    part("bubbleM").scaleY = 1;
    ask(M, N.bagPick, {.at = {340, 104, false}});
}

void Step5_Marshlet::afterByebye() {
    to("ladyMc", "laugh");
    to("pomsy4", "endLaugh");
    playEffects("shpkLaugh");
    playEffects("laugh");
    to("mom1", "laughLast");
    playEffects("momLaugh");
    restartHappyPause();
}

void Step5_Marshlet::permissionTalkDone() { to("mom", "lookAtPomsy"); }

void Step5_Marshlet::watUWantDone() {
    to("mom", "lookAtPomsyNB");
    to("pomsy1", "okSay");
}

}  // namespace activities::level5
