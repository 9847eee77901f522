// Level 9's cases: the morning's presses and drops. The backyard's cases
// are built beside their chores (step14_*.cpp); the lesson takes its
// swipes in step15_marshlet.cpp.

#include "activities/level9/step13_marshlet.hpp"

#include "activities/level9/level9_sounds.hpp"

namespace activities::level9 {

using platform::Clip;
using S = audio::SoundController_Level9;

// Fills the two tables that carry the morning forward: a press case takes up a wish, in three
// cases by putting a drag proxy on the pointer, and the drop case for that proxy finishes the
// move. For Pomsy the chain runs from wantSwitchOn to pickHerself, a drop of Dpomsy3 on
// hitPomsyPlace, then wantDuckHose and a press on hitHomeBox.
void Step13_Marshlet::buildCases() {
    // Gives a condition that holds while H's figure is the named clip. The inner lambda keeps its
    // own copy of the name, because it is called after this helper's reference parameter has gone.
    auto pomsyIs = [this](const StepName& name) { return [this, name] { return H.figureClip() == &part(name); }; };
    tapCases = {
        {.on = "hitSwitchPlace", .demand = {&H, {N.wantSwitchOn}, true}, .when = pomsyIs(N.pomsy2),
         .then = [this] {
             part(N.hitSwitchPlace).mouseEnabled = false;
             H.calm();
             hand1Position(N.blank);
             closeBubble(H);
             playEffects(C.switchKey);
             to(N.switchMc, 1);
             to(N.lighMc, N.blank);
             to(N.pomsy2, N.normal);
             ask(H, N.pickHerself, {.at = kHallBubble, .calmUntilLive = true});
         }},
        {.on = "pomsy2", .demand = {&H, {N.pickHerself}, true}, .when = pomsyIs(N.pomsy2), .proxy = "Dpomsy3",
         .then = [this] {
             off(N.pomsy2);
             to(N.pomsy2, N.blank);
             pickAtPointer(N.Dpomsy3);
             hand1Position(N.onfloor);
             // Opens the drop area for this drag; the drop case for Dpomsy3 closes it again.
             part(N.hitPomsyPlace).mouseEnabled = true;
             H.calm();
             closeBubble(H);
         }},
        // Dad's wish is tested first; it is not open while Pomsy's is.
        {.on = "hitHomeBox", .demand = {&D, {N.wantDucHome}, true}, .when = [this] { return D.figureClip() == &part(N.dad); },
         .proxy = "dragMc",
         .then = [this] {
             part(N.hitHomeBox).mouseEnabled = false;
             to(N.dragMc, N.duckHomeLbl);
             pickAtPointer(N.dragMc);
             playEffects(C.click);
             hand1Position(N.blank);
             // Dad is the drop area for dragMc, so he has to take the mouse from here on.
             part(N.dad).mouseEnabled = true;
             for (const StepName& n : {N.glowMc, N.grassMc, N.plate1, N.plate2, N.plate3, N.tupperMc, N.sheetMc, N.table})
                 hide(n);
         }},
        {.on = "hitHomeBox", .demand = {&H, {N.wantDuckHose}, true}, .when = pomsyIs(N.pomsy),
         .then = [this] {
             part(N.hitHomeBox).mouseEnabled = false;
             // The press alone fulfils this wish, so it is served here; pickHerself and
             // pickAllDucks are served at their drops.
             H.serve();
             H.calm();
             hand1Position(N.blank);
             closeBubble(H);
             to(N.pomsy, N.knockAnim);
         }},
        {.on = "hitAllDuckPlace", .demand = {&H, {N.pickAllDucks}, false}, .when = pomsyIs(N.pomsy),
         .proxy = "DDuckALL",
         .then = [this] {
             part(N.hitAllDuckPlace).mouseEnabled = false;
             to(N.DDuckALL, 1);
             pickAtPointer(N.DDuckALL);
             // One proxy stands for all three ducks, so they vanish together; on the drop duck11,
             // duck21 and duck31 are shown at the back place.
             for (const StepName& n : {N.duck1, N.duck2, N.duck3}) to(n, N.blank);
             hand1Position(N.backLbl);
             part(N.hitBackPlace).mouseEnabled = true;
         }},
    };
    dropCases = {
        {.proxies = {"Dpomsy3"}, .demand = {&H, {N.pickHerself}, false}, .area = "hitPomsyPlace",
         .then = [this] {
             H.serve();
             hand1Position(N.blank);
             part(N.hitPomsyPlace).mouseEnabled = false;
             to(N.pomsy, N.normal);
             // From here H's figure is pomsy and no longer pomsy2. The later cases test for pomsy,
             // so without this change the presses on hitHomeBox for wantDuckHose and on
             // hitAllDuckPlace would not match.
             setFigure(H, N.pomsy);
             ask(H, N.wantDuckHose, {.at = kHouseBubble, .calmUntilLive = true});
         }},
        {.proxies = {"DDuckALL"}, .area = "hitBackPlace",
         .then = [this] {
             H.serve();
             part(N.hitBackPlace).mouseEnabled = false;
             hand1Position(N.blank);
             for (const StepName& n : {N.duck11, N.duck21, N.duck31}) to(n, N.normal);
             H.calm();
             closeBubble(H);
             // Cleared before the call, so dadCallingDone starts with the count at 0.
             loopCntH = 0;
             dadCallingDone();
         }},
        {.proxies = {"dragMc"}, .demand = {&D, {N.wantDucHome}, true}, .area = "dad",
         .then = [this] {
             D.calm();
             closeBubble(D);
             hand1Position(N.blank);
             to(N.dad, N.ExpNormalHome);
             to(N.pomsy, N.goOutTalk);
         }},
    };
}

}  // namespace activities::level9
