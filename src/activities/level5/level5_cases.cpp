// Level 5's cases: the billing counter's presses and drops. The hub's and
// the rack's cases are built beside their phases and sections
// (step5_*.cpp, step11_marshlet.cpp and step11_duckling.cpp).

#include "activities/level5/step6_marshlet.hpp"

#include "activities/level5/level5_sounds.hpp"

namespace activities::level5 {

using platform::Clip;
using S = audio::SoundController_Level5;

// Fills the billing counter's tap and drop tables; nothing is acted on here. The lambdas capture
// this and read nextActionH and hand1's label when they are called, so the same rows serve the
// different steps of the payment, and they must not outlive the activity.
void Step6_Marshlet::buildCases() {
    tapCases = {
        {.on = "hitScanner",
         .when = [this] { return nextActionH == N.scanProduct; },
         .then = [this] { pickScanner(); }},
        {.on = "hitPomsyPlace", .when = [this] { return nextActionH == N.wantCardInPock; },
         .then = [this] {
             off(N.hitPomsyPlace);
             hand1Position(N.blank);
             to(N.pomsy, 3);
         }},
        {.on = "hitpurse", .when = [this] { return nextActionH == N.wantCard; },
         .then = [this] {
             playEffects(C.click);
             off(N.hitpurse);
             to(N.dragMc, N.cardAnim);
             carry(part(N.dragMc));
             playFrom(N.swipeArrow, 2);
             to(N.pomsy, N.lookAtMachine);
             hand1Position(N.machineLbl);
             // The tap on the purse has put the card in hand by now, so its target, the area of
             // the cardIntoMachine drop, comes on.
             on(N.hitMoneyBoxPlace);
         }},
    };
    // Both rows carry dragMc, and hand1's label keeps them apart: at pomsyLbl only the second can
    // match.
    dropCases = {
        {.proxies = {"dragMc"},
         .when = [this] { return nextActionH == N.wantCard && labelOf(N.hand1) != N.pomsyLbl; },
         .area = "hitMoneyBoxPlace",
         .then = [this] { cardIntoMachine(); }},
        {.proxies = {"dragMc"}, .when = [this] { return labelOf(N.hand1) == N.pomsyLbl; }, .area = "hitPomsyPlace",
         .then = [this] { cardBackToPomsy(); }},
    };
}

}  // namespace activities::level5
