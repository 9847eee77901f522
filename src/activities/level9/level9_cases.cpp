// Level 9's cases: the morning's presses and drops. The backyard's cases
// are built beside their chores (step14_*.cpp); the lesson takes its
// swipes in step15_marshlet.cpp.

#include "activities/level9/step13_marshlet.hpp"

#include "activities/level9/level9_sounds.hpp"

namespace activities::level9 {

using platform::Clip;
using S = audio::SoundController_Level9;

void Step13_Marshlet::buildCases() {
    auto pomsyIs = [this](const char* name) { return [this, name] { return H.figureClip() == &part(name); }; };
    tapCases = {
        {.on = "hitSwitchPlace", .demand = {&H, {N.wantSwitchOn}, true}, .when = pomsyIs("pomsy2"),
         .then = [this] {
             part("hitSwitchPlace").mouseEnabled = false;
             H.calm();
             hand1Position("blank");
             closeBubble(H);
             playEffects("switch");
             to("switchMc", 1);
             to("lighMc", "blank");
             to("pomsy2", "normal");
             ask(H, N.pickHerself, {.at = kHallBubble, .calmUntilLive = true});
         }},
        {.on = "pomsy2", .demand = {&H, {N.pickHerself}, true}, .when = pomsyIs("pomsy2"), .proxy = "Dpomsy3",
         .then = [this] {
             off("pomsy2");
             to("pomsy2", "blank");
             pickAtPointer("Dpomsy3");
             hand1Position("onfloor");
             part("hitPomsyPlace").mouseEnabled = true;
             H.calm();
             closeBubble(H);
         }},
        // Dad's wish is tested first; it is not open while Pomsy's is.
        {.on = "hitHomeBox", .demand = {&D, {N.wantDucHome}, true}, .when = [this] { return D.figureClip() == &part("dad"); },
         .proxy = "dragMc",
         .then = [this] {
             part("hitHomeBox").mouseEnabled = false;
             to("dragMc", "duckHomeLbl");
             pickAtPointer("dragMc");
             playEffects("click");
             hand1Position("blank");
             part("dad").mouseEnabled = true;
             for (const char* n : {"glowMc", "grassMc", "plate1", "plate2", "plate3", "tupperMc", "sheetMc", "table"})
                 hide(n);
         }},
        {.on = "hitHomeBox", .demand = {&H, {N.wantDuckHose}, true}, .when = pomsyIs("pomsy"),
         .then = [this] {
             part("hitHomeBox").mouseEnabled = false;
             H.serve();
             H.calm();
             hand1Position("blank");
             closeBubble(H);
             to("pomsy", "knockAnim");
         }},
        {.on = "hitAllDuckPlace", .demand = {&H, {N.pickAllDucks}, false}, .when = pomsyIs("pomsy"),
         .proxy = "DDuckALL",
         .then = [this] {
             part("hitAllDuckPlace").mouseEnabled = false;
             to("DDuckALL", 1);
             pickAtPointer("DDuckALL");
             for (const char* n : {"duck1", "duck2", "duck3"}) to(n, "blank");
             hand1Position("backLbl");
             part("hitBackPlace").mouseEnabled = true;
         }},
    };
    dropCases = {
        {.proxies = {"Dpomsy3"}, .demand = {&H, {N.pickHerself}, false}, .area = "hitPomsyPlace",
         .then = [this] {
             H.serve();
             hand1Position("blank");
             part("hitPomsyPlace").mouseEnabled = false;
             to("pomsy", "normal");
             setFigure(H, "pomsy");
             ask(H, N.wantDuckHose, {.at = kHouseBubble, .calmUntilLive = true});
         }},
        {.proxies = {"DDuckALL"}, .area = "hitBackPlace",
         .then = [this] {
             H.serve();
             part("hitBackPlace").mouseEnabled = false;
             hand1Position("blank");
             for (const char* n : {"duck11", "duck21", "duck31"}) to(n, "normal");
             H.calm();
             closeBubble(H);
             loopCntH = 0;
             dadCallingDone();
         }},
        {.proxies = {"dragMc"}, .demand = {&D, {N.wantDucHome}, true}, .area = "dad",
         .then = [this] {
             D.calm();
             closeBubble(D);
             hand1Position("blank");
             to("dad", "ExpNormalHome");
             to("pomsy", "goOutTalk");
         }},
    };
}

}  // namespace activities::level9
