// Visits 2 and 3 of the hub: the slide and the pump, then the water, the
// ducks in the new pond, the eagle chased off with a stick and the end.

#include "activities/level7/step8_marshlet.hpp"

#include "activities/level7/level7_sounds.hpp"

namespace activities::level7 {

using platform::Clip;
using S = audio::SoundController_Level7;

// Adds the picks and drops of visits 2 and 3 to the lists that buildCases has begun. The
// constructor calls it once; the lambdas run later, at each press or drop, so they read the
// story's state at that moment. Because they capture this, the step must stay at one address for
// its whole life.
void Step8_Marshlet::buildLaterCases() {
    // One clip, dragMc, stands in for the slider, the pump and the stick, and its label tells
    // which one the finger holds. A drop must check that label, or a pump could be accepted where
    // the slider belongs. With nothing carried, the test is false.
    auto propIs = [this](const char* label) {
        return [this, label] { return carried() && carried()->name == N.dragMc && carried()->currentLabel() == label; };
    };
    // True while H's figure is pomsy1. Once the carried Pomsy is dropped, the figure becomes pomsy
    // and the tub cases stop matching.
    auto atTub = [this] { return isFigure(H, "pomsy1"); };
    // The label is kept as a bare pointer, which is fine for the string literals passed here but
    // would dangle with a temporary string.
    auto hintShows = [this](const char* label) {
        return [this, label] { return labelOf(N.bubbleK_hint) == label; };
    };

    // --- picks ------------------------------------------------------------------------------------
    tapCases.push_back({.on = "sliderMC", .demand = {&H, {N.wantSlider}, true}, .when = atTub, .proxy = "dragMc",
                        .then = [this] {
                            // This label is what the slider's drop looks for through propIs, so
                            // the two must be changed together.
                            to(N.dragMc, N.sliderMC);
                            playEffects(C.click);
                            to(N.sliderMC, 2);
                            // The hand's label doubles as story state: the slider's drop is
                            // accepted only while the hand is at toPutSlider.
                            hand1Position(N.toPutSlider);
                            on(N.hitBlowerPlace);
                        }});
    // The trolley's hit area also serves the pipe, wood and cap demands, so the pick checks K's
    // demand, the figure and the picture in K's bubble before it gives out the pump.
    tapCases.push_back({.on = "hitDropTrolly", .demand = {&K, {N.wantBlower}, true},
                        .when = [=] { return atTub() && hintShows("wantBlower")(); }, .proxy = "dragMc",
                        .then = [this] {
                            playEffects(C.click);
                            noTaps("hitDropTrolly");
                            to(N.dragMc, N.pumpMc);
                            // The trolley's own pump disappears as the carried copy appears, so
                            // that two pumps are not seen at once.
                            hide(N.trollyMc_pumpMc);
                            hand1Position(N.dropPump);
                        }});
    // The water takes two taps. This one fits the pipe, serves the asked demand and names openTap
    // as H's next wish; the next case accepts only that wish, so the tap cannot be opened before
    // the pipe is fitted.
    tapCases.push_back({.on = "hitPipePlace", .demand = {&H, {N.wantPipeWater}, true}, .when = atTub, .then = [this] {
                            noTaps("hitPipePlace");
                            serve(H);
                            hand1Position(N.tapLbl);
                            to(N.pipeWater, 2);
                            to(N.pomsy1, N.ExpNormalPipe);
                            on(N.hitTapPlace);
                            // The wish comes after serve(H), so that serving the pipe demand
                            // cannot touch the new one.
                            H.wish(N.openTap);
                        }});
    tapCases.push_back({.on = "hitTapPlace", .demand = {&H, {N.openTap}}, .when = atTub, .then = [this] {
                            H.serve();
                            noTaps("hitTapPlace");
                            serve(H);
                            hand1Position(N.blank);
                            to(N.pipeWater, 2);
                            to(N.pipeWater_TabKnockMc, 2);
                            to(N.pomsy1, N.waterDropAnim);
                            playEffects(C.waterPipe);
                            // Filling the tub leads on to tubWaterFillDone, which swaps this label
                            // for fullOfWater.
                            to(N.tubMc, N.fillWater);
                        }});
    tapCases.push_back({.on = "pomsy1", .demand = {&H, {N.pickFrBackPos}, true}, .when = atTub, .proxy = "DPomsy",
                        .then = [this] {
                            to(N.DPomsy, 1);
                            blank("pomsy1");
                            // The demand is served at the pick, yet the drop below still asks for
                            // pickFrBackPos. That is why the drop's demand lacks the true that
                            // this one has.
                            serve(H);
                            hand1Position(N.pomsyLbl);
                            on(N.hitPomsyPlace);
                        }});
    tapCases.push_back({.on = "hitEagle", .demand = {&H, {N.clickEagle}, true}, .then = [this] {
                            noTaps("hitEagle");
                            // Changing the wish at once means that a second tap no longer finds
                            // clickEagle, even if it arrives while the eagle is turning back.
                            H.wish(N.clickEagleDone);
                            to(N.egaleMc, N.eagleBack);
                            playFrom(N.egaleMc_innerEagle, N.go);
                            serve(H);
                            to(N.pomsy, N.normalWithHiddenBrisa);
                        }});
    // No demand is listed here; the stick is guarded by H's wish and the hand's label instead.
    // Moving the hand to toGivePomsy closes this pick and opens the stick's drop.
    tapCases.push_back({.on = "hitStickPlace",
                        .when = [this] { return isFigure(H, "pomsy") && H.is(N.wantSticks) && handAt("toPickStick"); },
                        .proxy = "dragMc", .then = [this] {
                            hand1Position(N.toGivePomsy);
                            hide(N.stickMc);
                            noTaps("hitStickPlace");
                            to(N.dragMc, N.stickAttach);
                            playEffects(C.click);
                            on(N.hitPomsyPlace);
                        }});

    // --- drops ---------------------------------------------------------------------------------------
    dropCases.push_back({.proxies = {"DPomsy"}, .demand = {&H, {N.pickFrBackPos}}, .area = "hitPomsyPlace",
                         .then = [this] {
                             noTaps("hitPomsyPlace");
                             hand1Position(N.blank);
                             // From here on H's demands and moods belong to pomsy and no longer to
                             // the blanked pomsy1.
                             setFigure(H, N.pomsy);
                             on(N.pomsy);
                             // Picks stay held through the whole duck and eagle scene, until
                             // goNearPomsy3 allows them again.
                             holdPicks();
                             duckCallingDone();
                         }});
    dropCases.push_back({.proxies = {"dragMc"}, .demand = {&H, {N.wantSlider}, true},
                         .when = [=, this] { return propIs("sliderMC")() && atTub() && handAt("toPutSlider"); },
                         .area = "hitBlowerPlace", .then = [this] {
                             to(N.pomsy1, N.normal);
                             noTaps("hitBlowerPlace");
                             serve(H);
                             to(N.tubMc, N.withSlider);
                             to(N.tubMc_slider, 2);
                             // The slider arrives without its pump. The pump's own drop shows this
                             // part later.
                             hide(N.tubMc_slider_pumpMc);
                             hand1Position(N.blank);
                             to(N.brisa1, N.lookAtSlider);
                             // After the wait, nextActivity answers askForBlow by calling
                             // yesSayHDone, which asks for the pump.
                             startWait("askForBlow");
                         }});
    dropCases.push_back({.proxies = {"dragMc"}, .demand = {&K, {N.wantBlower}, true},
                         .when = [=] { return propIs("pumpMc")() && atTub() && hintShows("wantBlower")(); },
                         .area = "hitBlowerPlace", .then = [this] {
                             noTaps("hitBlowerPlace");
                             serve(K);
                             hand1Position(N.blank);
                             holdPicks();
                             to(N.pomsy1, N.normal);
                             to(N.brisa1, N.normal);
                             show(N.tubMc_slider_pumpMc);
                             // The pump is the last job of visit 2, so the hub gives way to the
                             // tool games instead of starting another wait.
                             handOver();
                         }});
    dropCases.push_back({.proxies = {"dragMc"},
                         .when = [=, this] {
                             return propIs("stickAttach")() && isFigure(H, "pomsy") && H.is(N.wantSticks) &&
                                    handAt("toGivePomsy");
                         },
                         .area = "hitPomsyPlace", .then = [this] {
                             noTaps("hitPomsyPlace");
                             serve(H);
                             hand1Position(N.blank);
                             // Clears wantSticks, so that neither the stick's pick nor its drop
                             // can match again.
                             H.serve();
                             holdPicks();
                             loopCntH = 0;
                             to(N.pomsy, N.stickAnim);
                         }});
}

// --- visit 2 ---------------------------------------------------------------------------------------

void Step8_Marshlet::yesSayDone() { ask(H, N.wantSlider, {.at = {470, 225, true}, .calmUntilLive = true}); }

// Runs when the askForBlow wait ends. Both figures go back to normal before K asks, and actHintK
// then opens the trolley area and points the hand at the blower.
void Step8_Marshlet::yesSayHDone() {
    to(N.pomsy1, N.normal);
    to(N.brisa1, N.normal);
    ask(K, N.wantBlower, {.at = {330, 225}, .keepScale = true, .calmUntilLive = true});
}

// --- visit 3 ---------------------------------------------------------------------------------------

void Step8_Marshlet::hintForWater() {
    // cheerTable calls this after visit 3's opening clap. The demand leads through actHintH to the
    // pipe's hit area, and from there to the two taps.
    ask(H, N.wantPipeWater, {.at = {470, 225, true}, .calmUntilLive = true});
    to(N.pomsy1, N.normal);
}

void Step8_Marshlet::tubWaterFillDone() {
    to(N.brisa1, N.lookAtpomsyK);
    to(N.tubMc, N.fullOfWater);
    to(N.pomsy1, N.lookAtBrisaWithWater);
    // The wait gives the full tub time on screen before nextActivity sends Pomsy to funnyLook.
    startWait("funnyLook");
}

void Step8_Marshlet::funnyLookDone() { to(N.pomsy1, N.waterSplashOverBrisa); }

void Step8_Marshlet::waterSplashDone() {
    to(N.pomsy1, N.lookAtBrisaWithWater);
    to(N.brisa1, N.comeToNormalPosition);
}

// The laugh does not use the cheering flag; its length is the closeTap wait. With loopCntH at 0
// the wait ends on the 50th call of storyTimers, which stops the laugh and the water and has Pomsy
// ask to be lifted out.
void Step8_Marshlet::startBothLaugh() {
    to(N.pomsy1, N.bothLaugh);
    to(N.brisa1, N.bothLaugh);
    playEffects(C.brisaLaugh);
    playEffects(C.laugh);
    startWait("closeTap", 50);
}

// Called straight from Pomsy's drop. One quack of each kind plays now; isQuack then repeats only
// the small one, as isQuackBig is left alone.
void Step8_Marshlet::duckCallingDone() {
    to(N.pomsy, N.lookAtDucks);
    to(N.brisa1, N.lookAtDuck);
    for (const StepName& d : {N.duckMc1, N.duckMc2, N.duckMc3}) to(d, N.comeIn);
    playEffects(C.smallDuck);
    isQuack = true;
    loopCntH = 0;
    playEffects(C.bigDuck);
}

void Step8_Marshlet::soCuteDuckDone() { to(N.brisa1, N.normal); }

void Step8_Marshlet::comeInDuck3Done() {
    to(N.pomsy, N.lookAtDuckTub);
    // duckMc3 walks in, but a separate clip, duckMc31, jumps and swims. Blanking the first keeps
    // the duckling from showing twice.
    to(N.duckMc3, N.blank);
    to(N.duckMc31, N.jumpInWater);
}

void Step8_Marshlet::jumpInWaterDone() {
    to(N.brisa1, N.laugh);
    playEffects(C.brisaLaugh);
    to(N.duckMc31, N.swimming);
    playEffects(C.waterMovement);
    to(N.pomsy, N.laughDuck);
    playEffects(C.laugh);
    // Starts the cheer count. When it runs out, cheerTable finds Pomsy on laughDuck and brings in
    // the eagle, so another label set in between would stall the story there.
    cheering = true;
}

void Step8_Marshlet::gComeDone() {
    playEffects(C.eagle);
    // With the count at 0 the next cry comes 30 frames after the one just played.
    eagleSnd = 0;
    isEagleSnd = true;
    to(N.egaleMc, N.normal);
    to(N.duckMc1, N.callInDuck);
    to(N.duckMc2, N.callInDuck);
}

void Step8_Marshlet::lookUpDone() {
    // Brisa's own clip goes blank because the following Pomsy poses include her.
    to(N.brisa1, N.blank);
    to(N.pomsy, N.brisaGetHide);
}

void Step8_Marshlet::getHideDone() {
    isPermission = true;
    to(N.pomsy, N.withHiddenBrisaShock);
    playEffects(C.pomsyShock);
}

void Step8_Marshlet::outsideAnimDone() {
    // Stopped by id before the duckling leaves the water, so that the swimming sound does not run
    // on.
    stopSound(S::SOUND_DUCK_SWIM);
    to(N.duckMc31, N.outJumAnim);
}

void Step8_Marshlet::outJumAnimDone() {
    // The eagle's cries stop and both quacks begin to repeat: the small one every 25 frames, the
    // big one every 90.
    isEagleSnd = false;
    quackCnt = 0;
    to(N.duckMc31, N.blank);
    for (const StepName& d : {N.duckMc1, N.duckMc2, N.duckMc3}) to(d, N.goNearPomsy);
    playEffects(C.bigDuck);
    isQuack = true;
    isQuackBig = true;
    loopCntH = 0;
}

// The numbers don't match: goNearPomsy2 settles duckMc1, and goNearPomsy1 settles duckMc2. Each
// swaps the walking clip for its seated one, A or B, after resetting the walker's pose.
void Step8_Marshlet::goNearPomsy2() {
    to(N.duckMc1, N.normal);
    hide(N.duckMc1);
    show(N.duckMcA);
    to(N.duckMcA, N.momDuckSit);
}

void Step8_Marshlet::goNearPomsy1() {
    to(N.duckMc2, N.normal);
    hide(N.duckMc2);
    show(N.duckMcB);
    to(N.duckMcB, N.normal);
}

// Besides settling the third duck, this one gives play back to the child: H asks for the eagle,
// picks are allowed and the eagle's area is turned on. The other two only swap clips, so this call
// must not be skipped.
void Step8_Marshlet::goNearPomsy3() {
    to(N.duckMc3, N.normal);
    hide(N.duckMc3);
    show(N.duckMcC);
    to(N.duckMcC, N.smallDuckSit);
    setFigure(H, N.pomsy);
    to(N.pomsy, N.normalWithHiddenBrisa);
    ask(H, N.clickEagle, {.at = {675, 115, false}, .calmUntilLive = true});
    allowPicks();
    on(N.hitEagle);
}

void Step8_Marshlet::pomsyThink() { to(N.pomsy, N.thinkingAnim); }
void Step8_Marshlet::thinkingAnimDone() { to(N.pomsy, N.chutkiAnim); }

void Step8_Marshlet::chutkiAnimDone() {
    to(N.pomsy, N.lookAtStick);
    // After 40 frames nextActivity allows picks, wishes for wantSticks and moves the hand to
    // toPickStick, the three things the stick's pick depends on.
    startWait("pickStick", 40);
}

void Step8_Marshlet::stickBackDone() {
    part(N.pomsy_baby).gotoAndPlay("backStick");
    to(N.egaleMc, N.outScreen);
}

void Step8_Marshlet::stickAnimDone() { to(N.pomsy, N.normalWithHiddenBrisa); }

void Step8_Marshlet::gOutDone() {
    isQuack = true;
    isQuackBig = true;
    // Starts a 15-frame count in storyTimers, after which the ducks settle and Brisa says thank
    // you.
    brisaThanks = true;
    to(N.pomsy, N.brisaComeOut);
    for (const StepName& d : {N.duckMcC, N.duckMcA, N.duckMcB}) to(d, N.callInDuck);
}

void Step8_Marshlet::brisaComeOutDone() {
    to(N.pomsy, N.normal);
    to(N.brisa, N.normal);
}

void Step8_Marshlet::pomsyLaugh() {
    isQuack = false;
    isQuackBig = false;
    to(N.pomsy, N.laugh);
    playEffects(C.laugh);
    // cheerTable needs this wish as well as the laugh label. It then replaces the wish, which
    // keeps that branch from running again.
    H.wish(N.duckHouseHint1);
    cheering = true;
    to(N.brisa, N.lookAtPomsy);
}

void Step8_Marshlet::thinkingAnimDone1() {
    to(N.pomsy, N.normal);
    // Thirty frames later nextActivity sends Pomsy to makeHouseTalk, the last talk before the end.
    startWait("makeHouseTalk", 30);
}

void Step8_Marshlet::makeHouseTalkDone() {
    holdPicks();
    to(N.pomsy, N.laughEnd);
    to(N.brisa, N.laughEnd);
    playEffects(C.brisaLaugh);
    playEffects(C.bigDuckSqueak);
    playEffects(C.laugh);
    for (const StepName& d : {N.duckMcA, N.duckMcB, N.duckMcC}) to(d, N.quack);
    cheering = true;
    // The earlier laugh left the cheer running with its count already past the limit. Without this
    // reset the next frame would find laughEnd and finish the activity before the laugh was seen.
    cheerCnt = 0;
}

}  // namespace activities::level7
