// Level 5's cases: the billing counter's presses and drops. The hub's and
// the rack's cases are built beside their phases and sections
// (step5_*.cpp, step11_marshlet.cpp and step11_duckling.cpp).

#include "activities/level5/step6_marshlet.hpp"

#include "activities/level5/level5_sounds.hpp"

namespace activities::level5 {

using platform::Clip;
using S = audio::SoundController_Level5;

void Step6_Marshlet::buildCases() {
    tapCases = {
        {.on = "hitScanner",
         .when = [this] { return nextActionH == N.scanProduct; },
         .then = [this] { pickScanner(); }},
        {.on = "hitPomsyPlace", .when = [this] { return nextActionH == N.wantCardInPock; },
         .then = [this] {
             off("hitPomsyPlace");
             hand1Position("blank");
             to("pomsy", 3);
         }},
        {.on = "hitpurse", .when = [this] { return nextActionH == N.wantCard; },
         .then = [this] {
             playEffects("click");
             off("hitpurse");
             to("dragMc", "cardAnim");
             carry(part("dragMc"));
             playFrom("swipeArrow", 2);
             to("pomsy", "lookAtMachine");
             hand1Position("machineLbl");
             on("hitMoneyBoxPlace");
         }},
    };
    dropCases = {
        {.proxies = {"dragMc"},
         .when = [this] { return nextActionH == N.wantCard && labelOf("hand1") != N.pomsyLbl; },
         .area = "hitMoneyBoxPlace",
         .then = [this] { cardIntoMachine(); }},
        {.proxies = {"dragMc"}, .when = [this] { return labelOf("hand1") == N.pomsyLbl; }, .area = "hitPomsyPlace",
         .then = [this] { cardBackToPomsy(); }},
    };
}

}  // namespace activities::level5
