// The backyard's second pass, after the swimming lesson: Pomsy claps for the
// duckling in its float, the float comes off onto the pond, the duckling
// goes back to its mother, the three ducks go into Pomsy's arms, she tells
// them she loves them and laughs, and the level is done.

#include "activities/level9/step14_marshlet.hpp"

#include "activities/level9/level9_sounds.hpp"
#include "activities/level9/level9_controller.hpp"

namespace activities::level9 {

using platform::Clip;
using S = audio::SoundController_Level9;

namespace {

constexpr BubblePlace kPondBubble{505, 156, false};

}  // namespace

void Step14_Marshlet::setClosingScreen() {
    // Nobody but Pomsy by the pond, the duckling and the mother duck with her
    // little one is in the backyard after the lesson.
    for (const StepName& n : N.goneAfterLesson) {
        to(n, N.blank);
        part(n).mouseEnabled = false;
        part(n).mouseChildren = false;
    }
    to(N.duck9, N.normalInWaterWithFloat);
    for (const StepName& f : {N.duck9_duckIn_d1_float1, N.duck9_duckIn_d1_float2})
        if (Clip* c = partIf(f)) c->gotoAndStop(b9_.floatColor);
    to(N.duck3, N.normal);
    to(N.pomsy1, N.normalLookAtDuckFront);
    waveFlag();
    playEffects(C.smallDuck);
    for (const StepName& n : {N.floatMc, N.pondFloatMc, N.flagMc}) hide(n);
    for (const StepName& n : {N.showerMc, N.homeMc}) show(n);
    off(N.hitFloat);
    // The float comes off with a tap on the duckling itself.
    part(N.pomsy1).mouseEnabled = true;
    part(N.duck9).mouseEnabled = true;
}

void Step14_Marshlet::startClosing() {
    setFigure(H, N.pomsy1);
    on(N.pomsy1);
    to(N.pomsy1, N.clap);
    playEffects(C.laugh);
    playSound(S::SOUND_CLAP);
    restartHappyPause();
}

void Step14_Marshlet::buildClosingCases() {
    auto byPond = [this] { return pomsyIs(N.pomsy1); };

    tapCases.insert(tapCases.end(), {
        // Her impatience runs on while the float is carried, and a float
        // dropped anywhere but its place stays on the finger.
        {.on = "duck9", .demand = {&H, {N.removeFloat}, true}, .when = byPond, .proxy = "DfloatMc",
         .silent = true, .then = [this] {
             part(N.duck9).mouseEnabled = false;
             to(N.DfloatMc, b9_.floatColor);
             pickAtPointer(N.DfloatMc);
             to(N.duck9, N.normalInWater);
             to(N.pomsy1, N.normal);
             hand1Position(N.removeFloat);
         }},
        // No bubble: the mother duck's bubble and the hand show the way.
        {.on = "hitDuck9place", .demand = {&H, {N.wantDuck90}}, .when = byPond, .proxy = "DDuck",
         .then = [this] {
             to(N.pomsy1, N.normal);
             off(N.hitDuck9place);
             to(N.bubbleDuck, 1);
             pickAt("DDuck", 1);
             to(N.duck9, N.blank);
             hand1Position(N.pamperLbl);
             on(N.hitDuckPamperPlace);
         }},
        {.on = "hitPickDuck", .demand = {&H, {N.pomsyWantAllDucks}, true}, .proxy = "DDuckAllthree",
         .then = [this] {
             pickAtPointer(N.DDuckAllthree);
             for (const StepName& d : {N.duck1, N.duck11, N.duck3}) to(d, N.blank);
             hand1Position(N.all3GiveToPomsy);
         }},
    });

    dropCases.insert(dropCases.end(), {
        {.proxies = {"DfloatMc"}, .demand = {&H, {N.removeFloat}, true}, .when = byPond, .area = "hitFloat",
         .then = [this] {
             served(H);
             to(N.pomsy1, N.lastDialogHurray);
             to(N.duck3, N.quack);
             to(N.duck1, N.quack);
             show(N.pondFloatMc);
             to(N.pondFloatMc, b9_.floatColor);
             playEffects(C.smallDuck);
             playEffects(C.bigDuck);
         }},
        {.proxies = {"DDuck"}, .demand = {&H, {N.wantDuck90}}, .when = byPond, .area = "hitDuckPamperPlace",
         .then = [this] {
             off(N.hitDuckPamperPlace);
             served(H);
             to(N.duck1, N.paperingAnim);
             playEffects(C.bigDuck);
             loopCntH = 0;
             to(N.pomsy1, N.pamLaugh);
             playEffects(C.laugh);
         }},
        // The three ducks may go anywhere on her.
        {.proxies = {"DDuckAllthree"}, .demand = {&H, {N.pomsyWantAllDucks}, true}, .when = byPond, .area = "pomsy1",
         .then = [this] {
             served(H);
             to(N.pomsy1, N.lastDialog);
         }},
    });

    happyEndings.push_back({{"pomsy1"}, "clap", [this] {
                                endHappyPause();
                                ask(H, N.removeFloat, {.at = kPondBubble, .calmUntilLive = true});
                                to(N.pomsy1, N.normal);
                            }});
    happyEndings.push_back({{"pomsy1"}, "endLaugh", [this] {
                                endHappyPause();
                                endLevel();
                            }});
}

// Her hurray for the duckling without its float.
void Step14_Marshlet::afterHurray() {
    to(N.pomsy1, N.normalLookAtDuckFront);
    to(N.pomsy1, N.normal);
    on(N.hitDuck9place);
    to(N.duck3, N.normal);
    to(N.duck1, N.normal);
    Clip& bubble = part(N.bubbleDuck);
    bubble.x = 639;
    bubble.y = 297;
    bubble.gotoAndPlay(2);
    hand1Position(N.giveBabyDuckToMumma);
    finalSwimDone();
}

void Step14_Marshlet::finalSwimDone() {
    to(N.duck9, N.normalInWater);
    H.wish(N.wantDuck90);
    allowPicks();
    on(N.hitDuck9place);
}

void Step14_Marshlet::pamLaughDone() {
    stopSound(S::SOUND_LAUGH);
    for (const StepName& n : {N.pomsy1, N.duck1, N.duck11}) to(n, N.normal);
    ask(H, N.pomsyWantAllDucks, {.at = kPondBubble, .calmUntilLive = true});
}

void Step14_Marshlet::lastDialogue() { to(N.pomsy1, N.loveUDucks); }

void Step14_Marshlet::endActivity() {
    playEffects(C.allDuckSqueak);
    to(N.pomsy1, N.endLaugh);
    playEffects(C.laugh);
    restartHappyPause();
}

void Step14_Marshlet::endLevel() {
    off(N.hitPickDuck);
    finish();
}

}  // namespace activities::level9
