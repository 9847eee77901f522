// The backyard's first pass up to Pomsy by the pond: the duck house, Dad
// into the house, the slide and the splash, the mother duck, the muddy
// ducks, Dad with the shower, the wash, Dad's goodbye and the shower off.
// Each tap or drop case names the demand it answers; the callbacks between
// demands follow the order of play.

#include "activities/level9/step14_marshlet.hpp"

#include "activities/level9/level9_sounds.hpp"

namespace activities::level9 {

using S = audio::SoundController_Level9;

namespace {

// Shared by Pomsy's wishes on the lawn. Wishes asked without a place, such as pickDad and
// clickMummaDuck, do not use it.
constexpr BubblePlace kLawnBubble{523, 148, false};

}  // namespace

// Appends the taps and drops of this pass to the step's lists, so a second call would double them.
// A pick mostly works in two halves: the tap hides the figure, hands over its proxy and moves the
// hand, and the drop closes the target and shows the figure in its new place. For the duck house,
// the tap on hitHomePlace opens hitOnFloorPlace, and the drop there serves Dad's wish.
void Step14_Marshlet::buildChoreCases() {
    auto pomsyOnLawn = [this] { return pomsyIs(N.pomsy); };
    // The inner lambda keeps its own copy of the holder, because the test runs long after this
    // call has returned.
    auto dadAt = [this](const StepName& holder) { return [this, holder] { return dadIs(holder); }; };
    // This keeps the pointer and not the text, so pass string literals.
    auto handAt = [this](const char* label) { return [this, label] { return labelOf(N.hand1) == label; }; };

    tapCases.insert(tapCases.end(), {
        // The duck house from Dad's hands.
        {.on = "hitHomePlace", .demand = {&D, {N.wantDuckHome}, true}, .when = dadAt(N.dad), .proxy = "DDuckHome",
         .then = [this] {
             off(N.hitHomePlace);
             pickAt("DDuckHome", 1);
             playEffects(C.click);
             to(N.dad, N.normal);
             hand1Position(N.homePlaceLbl);
             on(N.hitOnFloorPlace);
         }},
        // Dad to the house door, before and after the shower.
        {.on = "dad", .demand = {&D, {N.pickDad, N.pickDad1}, true}, .when = dadAt(N.dad), .proxy = "DDad",
         .then = [this] {
             pickAt("DDad", 1);
             to(N.dad, N.blank);
             // Closes the bubble without serving the wish. The drop on hitDad1Place still has to
             // match pickDad or pickDad1, and goInsideAnimDone reads the wish to know which trip
             // this was.
             closeBubble(D, true);
             hand1Position(N.dad1Lbl);
             on(N.hitDad1Place);
         }},
        // Dad out of the house with the shower: no bubble, only the hand.
        {.on = "hitDad1Place", .demand = {&D, {N.wantPondFrShwr}}, .when = [this] { return dadIs(N.dad1) && labelOf(N.hand1) == N.dad1Lbl; },
         .proxy = "DDad",
         .then = [this] {
             pickAt("DDad", 2);
             to(N.dad1, N.blank);
             closeBubble(D, true);
             hand1Position(N.dad2Lbl);
             on(N.hitDad2Place);
         }},
        {.on = "dad2", .demand = {&D, {N.pickFrBackPos}, true}, .when = dadAt(N.dad2), .proxy = "DDad",
         .then = [this] {
             pickAt("DDad", 1);
             to(N.dad2, N.blank);
             closeBubble(D, true);
             hand1Position(N.dadLbl);
             on(N.hitDadPlace);
         }},
        // Two ducks for the slide.
        {.on = "hitPickDuck", .demand = {&H, {N.putDucksOnPond}, true}, .when = handAt("pickDucks"), .proxy = "DDuck2",
         .then = [this] {
             off(N.hitPickDuck);
             pickAt("DDuck2", 1);
             to(N.duck1, N.blank);
             to(N.duck3, N.blank);
             hand1Position(N.toSlider);
         }},
        // The mother duck in the pond.
        {.on = "hitDuck10place", .demand = {&H, {N.clickMummaDuck}}, .when = handAt("clickPondDuck"),
         .then = [this] {
             off(N.hitDuck10place);
             closeBubble(H, true);
             // The tap is the whole answer here, with no drop to follow, so the wish is served at
             // once.
             H.serve();
             hand1Position(N.blank);
             to(N.duck16, N.comeOutFromTub);
             H.figureClip()->gotoAndStop("hLookAtPond");
         }},
        {.on = "hitDuck5place", .demand = {&H, {N.wantMudDuck}, true}, .when = pomsyOnLawn, .proxy = "DMudDuck",
         .then = [this] {
             // Ends the quacking that afterDuckBodyShake switched on.
             isQuack = false;
             off(N.hitDuck5place);
             pickAt("DMudDuck", 1);
             to(N.duck5, N.blank);
             hand1Position(N.duck6Lbl);
             on(N.hitDuck6place);
         }},
        {.on = "hitDuck6place", .demand = {&H, {N.wantMudDuck1}, true}, .when = pomsyOnLawn, .proxy = "DMudDuck",
         .then = [this] {
             isQuack = false;
             off(N.hitDuck6place);
             pickAt("DMudDuck", 1);
             to(N.duck6, N.blank);
             hand1Position(N.duck7Lbl);
             on(N.hitDuck7place);
         }},
        {.on = "hitDuck2Place", .demand = {&H, {N.wantDuckFrShower1}, true}, .when = pomsyOnLawn, .proxy = "DDuck",
         .then = [this] {
             off(N.hitDuck2Place);
             pickAt("DDuck", 1);
             to(N.duck2, N.blank);
             hand1Position(N.duck8Lbl);
             on(N.hitDuck8place);
         }},
        // The shower on: the wash, Dad's laugh and Pomsy's clapping.
        {.on = "hitShowerPlace", .demand = {&H, {N.clickShower}, true}, .when = pomsyOnLawn,
         .then = [this] {
             off(N.hitShowerPlace);
             served(H);
             to(N.showerMc, 2);
             playEffects(C.tapWater);
             to(N.duck7, N.mudWaterAnim);
             to(N.duck8, N.waterAnim);
             to(N.dad, N.laugh);
             playEffects(C.dadLaugh);
             // The count is cleared before the flag goes up, so the quacking starts from zero and
             // not from an earlier round.
             quackCnt = 0;
             isQuack = true;
             // Called directly and not from a clip's end, so the clapping starts together with the
             // wash.
             sayWowDone();
         }},
        // The shower off: no bubble for the washed ducks, only the hand.
        {.on = "hitShowerPlace", .demand = {&H, {N.clickShower1}, true}, .when = pomsyOnLawn,
         .then = [this] {
             // The same area turned the shower on. The two cases differ only in the wish they
             // match, clickShower there and clickShower1 here.
             off(N.hitShowerPlace);
             served(H);
             quackCnt = 0;
             isQuack = false;
             to(N.showerMc, 1);
             // Answers the tapWater cue of the first shower tap.
             playEffects(C.stoptapWater);
             to(N.duck7, N.normal);
             to(N.duck8, N.normal);
             to(N.pomsy, N.hLookAtPond);
             H.wish(N.clickBothDucks);
             on(N.hitBothDuck);
             hand1Position(N.pickDucksLbl);
         }},
        {.on = "hitBothDuck", .demand = {&H, {N.clickBothDucks}}, .when = pomsyOnLawn, .proxy = "DDuckAll",
         .then = [this] {
             off(N.hitBothDuck);
             pickAt("DDuckAll", 1);
             to(N.duck7, N.blank);
             to(N.duck8, N.blank);
             hand1Position(N.inTubLbl);
             on(N.hitInWaterPlace);
         }},
    });

    dropCases.insert(dropCases.end(), {
        {.proxies = {"DDuckHome"}, .demand = {&D, {N.wantDuckHome}, true}, .when = dadAt(N.dad), .area = "hitOnFloorPlace",
         .then = [this] {
             off(N.hitOnFloorPlace);
             served(D);
             show(N.homeMc);
             to(N.dad, N.normal);
             nextScene("praisePomsy");
         }},
        {.proxies = {"DDad"}, .demand = {&D, {N.pickDad, N.pickDad1}}, .area = "hitDad1Place",
         .then = [this] {
             off(N.hitDad1Place);
             hand1Position(N.blank);
             // Dad's channel now follows dad1, and this must last: the later tap on hitDad1Place
             // tests for that figure, and comeWithShowerDone does not set it again.
             setFigure(D, N.dad1);
             on(N.dad1);
             // The door stays on frame 2 while he walks in; goInsideAnimDone returns it to frame
             // 1.
             to(N.homeDoor, 2);
             to(N.dad1, N.goInsideAnim);
         }},
        {.proxies = {"DDad"}, .demand = {&D, {N.wantPondFrShwr}}, .area = "hitDad2Place",
         .then = [this] {
             off(N.hitDad2Place);
             hand1Position(N.blank);
             setFigure(D, N.dad2);
             on(N.dad2);
             // Together the two swaps rotate three depths: dad2 takes the tub's, the tub takes
             // duck8's and duck8 takes dad2's. In the other order the parts would end up
             // elsewhere.
             swapChildren(&part(N.dad2), &part(N.tub));
             swapChildren(&part(N.duck8), &part(N.tub));
             to(N.pomsy, N.hLookAtPond);
             to(N.dad2, N.shwrLockAnim);
         }},
        {.proxies = {"DDad"}, .demand = {&D, {N.pickFrBackPos}}, .area = "hitDadPlace",
         .then = [this] {
             off(N.hitDadPlace);
             hand1Position(N.blank);
             setFigure(D, N.dad);
             on(N.dad);
             to(N.dad, N.dLookAtPond);
             to(N.pomsy, N.normal);
             ask(H, N.wantMudDuck1, {.at = kLawnBubble, .calmUntilLive = true});
         }},
        {.proxies = {"DDuck2"}, .when = handAt("toSlider"), .area = "hitSlider",
         .then = [this] {
             // This case names no demand; hand1's label, set when the two ducks were picked, is
             // what admits the drop.
             hand1Position(N.blank);
             closeBubble(H, true);
             off(N.hitSlider);
             H.figureClip()->gotoAndStop("normallookAtSlider");
             to(N.duck14, N.normal);
             to(N.duck15, N.normal);
             nextScene("duckSlide");
         }},
        {.proxies = {"DMudDuck"}, .demand = {&H, {N.wantMudDuck}, true}, .when = pomsyOnLawn, .area = "hitDuck6place",
         .then = [this] {
             off(N.hitDuck6place);
             served(H);
             to(N.duck6, N.ExpNormalMud1);
             to(N.pomsy, N.normal);
             // Sends Dad out of the house. The next wish is his, made in comeWithShowerDone, so
             // nothing is asked of Pomsy here.
             to(N.dad1, N.comeWithShower);
         }},
        {.proxies = {"DMudDuck"}, .demand = {&H, {N.wantMudDuck1}, true}, .when = pomsyOnLawn, .area = "hitDuck7place",
         .then = [this] {
             off(N.hitDuck7place);
             served(H);
             to(N.duck7, N.ExpNormalMud1);
             to(N.pomsy, N.normal);
             setFigure(D, N.dad);
             to(N.dad, N.normal);
             ask(H, N.wantDuckFrShower1, {.at = kLawnBubble, .calmUntilLive = true});
         }},
        {.proxies = {"DDuck"}, .demand = {&H, {N.wantDuckFrShower1}, true}, .when = pomsyOnLawn, .area = "hitDuck8place",
         .then = [this] {
             off(N.hitDuck8place);
             served(H);
             // Dad's drop on hitDadPlace left his pickFrBackPos unserved, and it is cleared here
             // before the shower is asked for.
             D.serve();
             for (const StepName& n : {N.duck8, N.dad, N.pomsy}) to(n, N.normal);
             swapChildren(&part(N.duck8), &part(N.pipe));
             ask(H, N.clickShower, {.at = kLawnBubble, .calmUntilLive = true});
         }},
        {.proxies = {"DDuckAll"}, .demand = {&H, {N.clickBothDucks}}, .when = pomsyOnLawn, .area = "hitInWaterPlace",
         .then = [this] {
             off(N.hitInWaterPlace);
             served(H);
             to(N.duck1, N.lookAtPond);
             to(N.duck9, N.swimAnim);
             to(N.duck10, N.ntSwim);
             playEffects(C.smallDuck);
             playEffects(C.waterMovement);
             to(N.pomsy, N.hLookAtPond);
             nextScene("askToNearTub");
         }},
    });
}

// --- Dad ----------------------------------------------------------------------------------

void Step14_Marshlet::giftFrUDone() {
    to(N.dad, N.dLookAtPomsy);
    to(N.pomsy, N.hurray);
}

void Step14_Marshlet::okGiftSayDone() {
    to(N.pomsy, N.normal);
    to(N.dad, N.normal);
    on(N.dad);
    ask(D, N.pickDad, {.calmUntilLive = true});
}

// Ends both of Dad's trips indoors, and his wish tells them apart. With pickDad it is the first
// trip, so the wish is served and Pomsy asks for the ducks on the slide. With pickDad1 the else
// branch runs and she asks for the shower to be turned off.
void Step14_Marshlet::goInsideAnimDone() {
    playEffects(C.closeDoor);
    to(N.homeDoor, 1);
    to(N.dad1, N.blank);
    to(N.pomsy, N.normal);
    if (D.is(N.pickDad)) {
        loopCntH = 0;
        D.serve();
        ask(H, N.putDucksOnPond, {.at = kLawnBubble, .calmUntilLive = true});
    } else {
        // Dad has left for the office; his last wish stays, silent.
        ask(H, N.clickShower1, {.at = kLawnBubble, .calmUntilLive = true});
    }
}

void Step14_Marshlet::comeWithShowerDone() {
    playEffects(C.closeDoor);
    to(N.dad1, N.ExpNormalShwr);
    // Sets the wish without asking, then opens hitDad1Place. That area was the drop target on his
    // way in and now takes the tap that picks him up.
    D.wish(N.wantPondFrShwr);
    on(N.hitDad1Place);
    nextScene("pickDad");
}

void Step14_Marshlet::pomsySayThankU() {
    to(N.dad2, N.sitAndLookAtPomsy);
    to(N.pomsy, N.thankYou);
    // The shower comes into view here, well before the clickShower demand makes it a target.
    show(N.showerMc);
}

void Step14_Marshlet::shwrLockAnimDone() {
    to(N.dad2, N.ExpNormalSit);
    to(N.pomsy, N.normal);
    ask(D, N.pickFrBackPos, {.at = {84, 165, true}, .calmUntilLive = true});
}

void Step14_Marshlet::sayWowDone() {
    to(N.pomsy, N.clapWater);
    playEffects(C.clap);
    beginHappyPause();
}

void Step14_Marshlet::uPlaySayDone() {
    to(N.dad, N.dLookAtPomsy);
    to(N.pomsy, N.byeSayAnim);
    to(N.duck1, N.byeDuckAnim);
}

// Dad becomes clickable again for pickDad1. It runs through the same tap and drop cases as
// pickDad, so a change to those affects both trips.
void Step14_Marshlet::byeSayAnimDone() {
    for (const StepName& n : {N.duck1, N.pomsy, N.dad}) to(n, N.normal);
    on(N.dad);
    ask(D, N.pickDad1, {.at = {219, 88, true}, .calmUntilLive = true});
}

// --- the splash, the mother duck and the runaway ducklings -------------------------------------

void Step14_Marshlet::splashLaugh() {
    laughCnt = 0;
    to(N.pomsy, N.laugh);
    beginHappyPause();
    playEffects(C.laugh);
}

// One ending for several reactions, chosen by the label Pomsy's figure shows. The label is copied
// first, because the branches move the clip on. After a laugh, for example, she returns to normal
// and wants the mother duck, while after sayStop she wants the muddy duck. An unlisted label
// changes nothing, and neither does a channel without a figure.
void Step14_Marshlet::afterBabyReact() {
    Clip* pomsy = H.figureClip();
    if (!pomsy) return;
    const std::string label = pomsy->currentLabel();
    if (label == N.splashedWater) {
        pomsy->gotoAndStop("normalWithDrops");
    } else if (label == N.laugh) {
        pomsy->gotoAndStop("normal");
        on(N.duck16);
        // Her impatience runs before the bubble shows.
        ask(H, N.clickMummaDuck);
    } else if (label == N.sayStop) {
        to(N.pomsy, N.normal);
        part(N.bubbleH).scaleY = 1;
        ask(H, N.wantMudDuck, {.at = kLawnBubble, .calmUntilLive = true});
    } else if (label == N.noSayAnim) {
        pomsy->gotoAndStop("normal");
    } else if (label == N.lastDialogHurray) {
        afterHurray();
    }
}

// Exchanges duck14 and the tub's side in depth. afterDuckBodyShake swaps the same pair again, so
// each must run once a pass for the layers to come out right.
void Step14_Marshlet::swapDuckIndex() {
    to(N.pomsy, N.normal);
    swapChildren(&part(N.duck14), &part(N.tubSide));
}

void Step14_Marshlet::finalAct() { to(N.duck20, N.normalInWater); }

// Starts the shake on duck1; the scene goes on in afterDuckBodyShake.
void Step14_Marshlet::afterGoDown() {
    laughCnt = 0;
    to(N.duck1, N.bodyShake);
    playEffects(C.duckShake);
}

void Step14_Marshlet::afterDuckBodyShake() {
    to(N.duck20, N.blank);
    laughCnt = 0;
    H.figureClip()->gotoAndStop("excitementLookAtDuck");
    to(N.duck14, N.roamInWater);
    // The three swaps carry the tub's side to the plywood's depth. On the way duck14 gets the
    // side's old place, the pipe gets duck14's and the plywood gets the pipe's. Each swap starts
    // from the result of the one before, so their order matters.
    swapChildren(&part(N.tubSide), &part(N.duck14));
    swapChildren(&part(N.pipe), &part(N.tubSide));
    swapChildren(&part(N.plyWood), &part(N.tubSide));
    playEffects(C.waterMovement);
    playEffects(C.smallDuck);
    isQuack = true;
    to(N.duck1, N.normal);
}

// Repeats the swap made when duck8 was dropped under the shower, so on an otherwise unchanged
// order it restores the two.
void Step14_Marshlet::swapPipeIndex() { swapChildren(&part(N.duck8), &part(N.pipe)); }

// Another rotation: duck8 takes the tub's depth, the plywood takes duck8's and the tub takes the
// plywood's.
void Step14_Marshlet::swapChild() {
    swapChildren(&part(N.tub), &part(N.duck8));
    swapChildren(&part(N.plyWood), &part(N.tub));
}

// duck5 takes over from duck4 in the same step, and it is duck5 that the tap on hitDuck5place
// later hides.
void Step14_Marshlet::jumpInMudDone() {
    to(N.duck4, N.blank);
    to(N.duck5, N.duckUpTop);
}

}  // namespace activities::level9
