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

constexpr BubblePlace kLawnBubble{523, 148, false};

}  // namespace

void Step14_Marshlet::buildChoreCases() {
    auto pomsyOnLawn = [this] { return pomsyIs("pomsy"); };
    auto dadAt = [this](const char* holder) { return [this, holder] { return dadIs(holder); }; };
    auto handAt = [this](const char* label) { return [this, label] { return labelOf("hand1") == label; }; };

    tapCases.insert(tapCases.end(), {
        // The duck house from Dad's hands.
        {.on = "hitHomePlace", .demand = {&D, {N.wantDuckHome}, true}, .when = dadAt("dad"), .proxy = "DDuckHome",
         .then = [this] {
             off("hitHomePlace");
             pickAt("DDuckHome", 1);
             playEffects("click");
             to("dad", "normal");
             hand1Position("homePlaceLbl");
             on("hitOnFloorPlace");
         }},
        // Dad to the house door, before and after the shower.
        {.on = "dad", .demand = {&D, {N.pickDad, N.pickDad1}, true}, .when = dadAt("dad"), .proxy = "DDad",
         .then = [this] {
             pickAt("DDad", 1);
             to("dad", "blank");
             closeBubble(D, true);
             hand1Position("dad1Lbl");
             on("hitDad1Place");
         }},
        // Dad out of the house with the shower: no bubble, only the hand.
        {.on = "hitDad1Place", .demand = {&D, {N.wantPondFrShwr}}, .when = [this] { return dadIs("dad1") && labelOf("hand1") == N.dad1Lbl; },
         .proxy = "DDad",
         .then = [this] {
             pickAt("DDad", 2);
             to("dad1", "blank");
             closeBubble(D, true);
             hand1Position("dad2Lbl");
             on("hitDad2Place");
         }},
        {.on = "dad2", .demand = {&D, {N.pickFrBackPos}, true}, .when = dadAt("dad2"), .proxy = "DDad",
         .then = [this] {
             pickAt("DDad", 1);
             to("dad2", "blank");
             closeBubble(D, true);
             hand1Position("dadLbl");
             on("hitDadPlace");
         }},
        // Two ducks for the slide.
        {.on = "hitPickDuck", .demand = {&H, {N.putDucksOnPond}, true}, .when = handAt("pickDucks"), .proxy = "DDuck2",
         .then = [this] {
             off("hitPickDuck");
             pickAt("DDuck2", 1);
             to("duck1", "blank");
             to("duck3", "blank");
             hand1Position("toSlider");
         }},
        // The mother duck in the pond.
        {.on = "hitDuck10place", .demand = {&H, {N.clickMummaDuck}}, .when = handAt("clickPondDuck"),
         .then = [this] {
             off("hitDuck10place");
             closeBubble(H, true);
             H.serve();
             hand1Position("blank");
             to("duck16", "comeOutFromTub");
             H.figureClip()->gotoAndStop("hLookAtPond");
         }},
        {.on = "hitDuck5place", .demand = {&H, {N.wantMudDuck}, true}, .when = pomsyOnLawn, .proxy = "DMudDuck",
         .then = [this] {
             isQuack = false;
             off("hitDuck5place");
             pickAt("DMudDuck", 1);
             to("duck5", "blank");
             hand1Position("duck6Lbl");
             on("hitDuck6place");
         }},
        {.on = "hitDuck6place", .demand = {&H, {N.wantMudDuck1}, true}, .when = pomsyOnLawn, .proxy = "DMudDuck",
         .then = [this] {
             isQuack = false;
             off("hitDuck6place");
             pickAt("DMudDuck", 1);
             to("duck6", "blank");
             hand1Position("duck7Lbl");
             on("hitDuck7place");
         }},
        {.on = "hitDuck2Place", .demand = {&H, {N.wantDuckFrShower1}, true}, .when = pomsyOnLawn, .proxy = "DDuck",
         .then = [this] {
             off("hitDuck2Place");
             pickAt("DDuck", 1);
             to("duck2", "blank");
             hand1Position("duck8Lbl");
             on("hitDuck8place");
         }},
        // The shower on: the wash, Dad's laugh and Pomsy's clapping.
        {.on = "hitShowerPlace", .demand = {&H, {N.clickShower}, true}, .when = pomsyOnLawn,
         .then = [this] {
             off("hitShowerPlace");
             served(H);
             to("showerMc", 2);
             playEffects("tapWater");
             to("duck7", "mudWaterAnim");
             to("duck8", "waterAnim");
             to("dad", "laugh");
             playEffects("dadLaugh");
             quackCnt = 0;
             isQuack = true;
             sayWowDone();
         }},
        // The shower off: no bubble for the washed ducks, only the hand.
        {.on = "hitShowerPlace", .demand = {&H, {N.clickShower1}, true}, .when = pomsyOnLawn,
         .then = [this] {
             off("hitShowerPlace");
             served(H);
             quackCnt = 0;
             isQuack = false;
             to("showerMc", 1);
             playEffects("stoptapWater");
             to("duck7", "normal");
             to("duck8", "normal");
             to("pomsy", "hLookAtPond");
             H.wish(N.clickBothDucks);
             on("hitBothDuck");
             hand1Position("pickDucksLbl");
         }},
        {.on = "hitBothDuck", .demand = {&H, {N.clickBothDucks}}, .when = pomsyOnLawn, .proxy = "DDuckAll",
         .then = [this] {
             off("hitBothDuck");
             pickAt("DDuckAll", 1);
             to("duck7", "blank");
             to("duck8", "blank");
             hand1Position("inTubLbl");
             on("hitInWaterPlace");
         }},
    });

    dropCases.insert(dropCases.end(), {
        {.proxies = {"DDuckHome"}, .demand = {&D, {N.wantDuckHome}, true}, .when = dadAt("dad"), .area = "hitOnFloorPlace",
         .then = [this] {
             off("hitOnFloorPlace");
             served(D);
             show("homeMc");
             to("dad", "normal");
             nextScene("praisePomsy");
         }},
        {.proxies = {"DDad"}, .demand = {&D, {N.pickDad, N.pickDad1}}, .area = "hitDad1Place",
         .then = [this] {
             off("hitDad1Place");
             hand1Position("blank");
             setFigure(D, "dad1");
             on("dad1");
             to("homeDoor", 2);
             to("dad1", "goInsideAnim");
         }},
        {.proxies = {"DDad"}, .demand = {&D, {N.wantPondFrShwr}}, .area = "hitDad2Place",
         .then = [this] {
             off("hitDad2Place");
             hand1Position("blank");
             setFigure(D, "dad2");
             on("dad2");
             swapChildren(&part("dad2"), &part("tub"));
             swapChildren(&part("duck8"), &part("tub"));
             to("pomsy", "hLookAtPond");
             to("dad2", "shwrLockAnim");
         }},
        {.proxies = {"DDad"}, .demand = {&D, {N.pickFrBackPos}}, .area = "hitDadPlace",
         .then = [this] {
             off("hitDadPlace");
             hand1Position("blank");
             setFigure(D, "dad");
             on("dad");
             to("dad", "dLookAtPond");
             to("pomsy", "normal");
             ask(H, N.wantMudDuck1, {.at = kLawnBubble, .calmUntilLive = true});
         }},
        {.proxies = {"DDuck2"}, .when = handAt("toSlider"), .area = "hitSlider",
         .then = [this] {
             hand1Position("blank");
             closeBubble(H, true);
             off("hitSlider");
             H.figureClip()->gotoAndStop("normallookAtSlider");
             to("duck14", "normal");
             to("duck15", "normal");
             nextScene("duckSlide");
         }},
        {.proxies = {"DMudDuck"}, .demand = {&H, {N.wantMudDuck}, true}, .when = pomsyOnLawn, .area = "hitDuck6place",
         .then = [this] {
             off("hitDuck6place");
             served(H);
             to("duck6", "ExpNormalMud1");
             to("pomsy", "normal");
             to("dad1", "comeWithShower");
         }},
        {.proxies = {"DMudDuck"}, .demand = {&H, {N.wantMudDuck1}, true}, .when = pomsyOnLawn, .area = "hitDuck7place",
         .then = [this] {
             off("hitDuck7place");
             served(H);
             to("duck7", "ExpNormalMud1");
             to("pomsy", "normal");
             setFigure(D, "dad");
             to("dad", "normal");
             ask(H, N.wantDuckFrShower1, {.at = kLawnBubble, .calmUntilLive = true});
         }},
        {.proxies = {"DDuck"}, .demand = {&H, {N.wantDuckFrShower1}, true}, .when = pomsyOnLawn, .area = "hitDuck8place",
         .then = [this] {
             off("hitDuck8place");
             served(H);
             D.serve();
             for (const char* n : {"duck8", "dad", "pomsy"}) to(n, "normal");
             swapChildren(&part("duck8"), &part("pipe"));
             ask(H, N.clickShower, {.at = kLawnBubble, .calmUntilLive = true});
         }},
        {.proxies = {"DDuckAll"}, .demand = {&H, {N.clickBothDucks}}, .when = pomsyOnLawn, .area = "hitInWaterPlace",
         .then = [this] {
             off("hitInWaterPlace");
             served(H);
             to("duck1", "lookAtPond");
             to("duck9", "swimAnim");
             to("duck10", "ntSwim");
             playEffects("smallDuck");
             playEffects("waterMovement");
             to("pomsy", "hLookAtPond");
             nextScene("askToNearTub");
         }},
    });
}

// --- Dad ----------------------------------------------------------------------------------

void Step14_Marshlet::giftFrUDone() {
    to("dad", "dLookAtPomsy");
    to("pomsy", "hurray");
}

void Step14_Marshlet::okGiftSayDone() {
    to("pomsy", "normal");
    to("dad", "normal");
    on("dad");
    ask(D, N.pickDad, {.calmUntilLive = true});
}

void Step14_Marshlet::goInsideAnimDone() {
    playEffects("closeDoor");
    to("homeDoor", 1);
    to("dad1", "blank");
    to("pomsy", "normal");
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
    playEffects("closeDoor");
    to("dad1", "ExpNormalShwr");
    D.wish(N.wantPondFrShwr);
    on("hitDad1Place");
    nextScene("pickDad");
}

void Step14_Marshlet::pomsySayThankU() {
    to("dad2", "sitAndLookAtPomsy");
    to("pomsy", "thankYou");
    show("showerMc");
}

void Step14_Marshlet::shwrLockAnimDone() {
    to("dad2", "ExpNormalSit");
    to("pomsy", "normal");
    ask(D, N.pickFrBackPos, {.at = {84, 165, true}, .calmUntilLive = true});
}

void Step14_Marshlet::sayWowDone() {
    to("pomsy", "clapWater");
    playEffects("clap");
    beginHappyPause();
}

void Step14_Marshlet::uPlaySayDone() {
    to("dad", "dLookAtPomsy");
    to("pomsy", "byeSayAnim");
    to("duck1", "byeDuckAnim");
}

void Step14_Marshlet::byeSayAnimDone() {
    for (const char* n : {"duck1", "pomsy", "dad"}) to(n, "normal");
    on("dad");
    ask(D, N.pickDad1, {.at = {219, 88, true}, .calmUntilLive = true});
}

// --- the splash, the mother duck and the runaway ducklings -------------------------------------

void Step14_Marshlet::splashLaugh() {
    laughCnt = 0;
    to("pomsy", "laugh");
    beginHappyPause();
    playEffects("laugh");
}

void Step14_Marshlet::afterBabyReact() {
    Clip* pomsy = H.figureClip();
    if (!pomsy) return;
    const std::string label = pomsy->currentLabel();
    if (label == N.splashedWater) {
        pomsy->gotoAndStop("normalWithDrops");
    } else if (label == N.laugh) {
        pomsy->gotoAndStop("normal");
        on("duck16");
        // Her impatience runs before the bubble shows.
        ask(H, N.clickMummaDuck);
    } else if (label == N.sayStop) {
        to("pomsy", "normal");
        part("bubbleH").scaleY = 1;
        ask(H, N.wantMudDuck, {.at = kLawnBubble, .calmUntilLive = true});
    } else if (label == N.noSayAnim) {
        pomsy->gotoAndStop("normal");
    } else if (label == N.lastDialogHurray) {
        afterHurray();
    }
}

void Step14_Marshlet::swapDuckIndex() {
    to("pomsy", "normal");
    swapChildren(&part("duck14"), &part("tubSide"));
}

void Step14_Marshlet::finalAct() { to("duck20", "normalInWater"); }

void Step14_Marshlet::afterGoDown() {
    laughCnt = 0;
    to("duck1", "bodyShake");
    playEffects("duckShake");
}

void Step14_Marshlet::afterDuckBodyShake() {
    to("duck20", "blank");
    laughCnt = 0;
    H.figureClip()->gotoAndStop("excitementLookAtDuck");
    to("duck14", "roamInWater");
    swapChildren(&part("tubSide"), &part("duck14"));
    swapChildren(&part("pipe"), &part("tubSide"));
    swapChildren(&part("plyWood"), &part("tubSide"));
    playEffects("waterMovement");
    playEffects("smallDuck");
    isQuack = true;
    to("duck1", "normal");
}

void Step14_Marshlet::swapPipeIndex() { swapChildren(&part("duck8"), &part("pipe")); }

void Step14_Marshlet::swapChild() {
    swapChildren(&part("tub"), &part("duck8"));
    swapChildren(&part("plyWood"), &part("tub"));
}

void Step14_Marshlet::jumpInMudDone() {
    to("duck4", "blank");
    to("duck5", "duckUpTop");
}

}  // namespace activities::level9
