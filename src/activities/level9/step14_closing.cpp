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

// Nobody but Pomsy by the pond, the duckling and the mother duck with her
// little one is in the backyard after the lesson.
const char* const kGoneAfterLesson[] = {"pomsy",  "dad",    "dad1",   "dad2",   "duck2",  "duck4",  "duck5",
                                        "duck6",  "duck7",  "duck8",  "duck10", "duck11", "duck13", "duck14",
                                        "duck15", "duck16", "duck17", "duck18", "duck19", "duck20", "duck21"};

}  // namespace

void Step14_Marshlet::setClosingScreen() {
    for (const char* n : kGoneAfterLesson) {
        to(n, "blank");
        part(n).mouseEnabled = false;
        part(n).mouseChildren = false;
    }
    to("duck9", "normalInWaterWithFloat");
    for (const char* f : {"duck9/duckIn/d1/float1", "duck9/duckIn/d1/float2"})
        if (Clip* c = partIf(f)) c->gotoAndStop(b9_.floatColor);
    to("duck3", "normal");
    to("pomsy1", "normalLookAtDuckFront");
    waveFlag();
    playEffects("smallDuck");
    for (const char* n : {"floatMc", "pondFloatMc", "flagMc"}) hide(n);
    for (const char* n : {"showerMc", "homeMc"}) show(n);
    off("hitFloat");
    // The float comes off with a tap on the duckling itself.
    part("pomsy1").mouseEnabled = true;
    part("duck9").mouseEnabled = true;
}

void Step14_Marshlet::startClosing() {
    setFigure(H, "pomsy1");
    on("pomsy1");
    to("pomsy1", "clap");
    playEffects("laugh");
    playSound(S::SOUND_CLAP);
    restartHappyPause();
}

void Step14_Marshlet::buildClosingCases() {
    auto byPond = [this] { return pomsyIs("pomsy1"); };

    tapCases.insert(tapCases.end(), {
        // Her impatience runs on while the float is carried, and a float
        // dropped anywhere but its place stays on the finger.
        {.on = "duck9", .demand = {&H, {N.removeFloat}, true}, .when = byPond, .proxy = "DfloatMc",
         .silent = true, .then = [this] {
             part("duck9").mouseEnabled = false;
             to("DfloatMc", b9_.floatColor);
             pickAtPointer("DfloatMc");
             to("duck9", "normalInWater");
             to("pomsy1", "normal");
             hand1Position("removeFloat");
         }},
        // No bubble: the mother duck's bubble and the hand show the way.
        {.on = "hitDuck9place", .demand = {&H, {N.wantDuck90}}, .when = byPond, .proxy = "DDuck",
         .then = [this] {
             to("pomsy1", "normal");
             off("hitDuck9place");
             to("bubbleDuck", 1);
             pickAt("DDuck", 1);
             to("duck9", "blank");
             hand1Position("pamperLbl");
             on("hitDuckPamperPlace");
         }},
        {.on = "hitPickDuck", .demand = {&H, {N.pomsyWantAllDucks}, true}, .proxy = "DDuckAllthree",
         .then = [this] {
             pickAtPointer("DDuckAllthree");
             for (const char* d : {"duck1", "duck11", "duck3"}) to(d, "blank");
             hand1Position("all3GiveToPomsy");
         }},
    });

    dropCases.insert(dropCases.end(), {
        {.proxies = {"DfloatMc"}, .demand = {&H, {N.removeFloat}, true}, .when = byPond, .area = "hitFloat",
         .then = [this] {
             served(H);
             to("pomsy1", "lastDialogHurray");
             to("duck3", "quack");
             to("duck1", "quack");
             show("pondFloatMc");
             to("pondFloatMc", b9_.floatColor);
             playEffects("smallDuck");
             playEffects("bigDuck");
         }},
        {.proxies = {"DDuck"}, .demand = {&H, {N.wantDuck90}}, .when = byPond, .area = "hitDuckPamperPlace",
         .then = [this] {
             off("hitDuckPamperPlace");
             served(H);
             to("duck1", "paperingAnim");
             playEffects("bigDuck");
             loopCntH = 0;
             to("pomsy1", "pamLaugh");
             playEffects("laugh");
         }},
        // The three ducks may go anywhere on her.
        {.proxies = {"DDuckAllthree"}, .demand = {&H, {N.pomsyWantAllDucks}, true}, .when = byPond, .area = "pomsy1",
         .then = [this] {
             served(H);
             to("pomsy1", "lastDialog");
         }},
    });

    happyEndings.push_back({{"pomsy1"}, "clap", [this] {
                                endHappyPause();
                                ask(H, N.removeFloat, {.at = kPondBubble, .calmUntilLive = true});
                                to("pomsy1", "normal");
                            }});
    happyEndings.push_back({{"pomsy1"}, "endLaugh", [this] {
                                endHappyPause();
                                endLevel();
                            }});
}

// Her hurray for the duckling without its float.
void Step14_Marshlet::afterHurray() {
    to("pomsy1", "normalLookAtDuckFront");
    to("pomsy1", "normal");
    on("hitDuck9place");
    to("duck3", "normal");
    to("duck1", "normal");
    Clip& bubble = part("bubbleDuck");
    bubble.x = 639;
    bubble.y = 297;
    bubble.gotoAndPlay(2);
    hand1Position("giveBabyDuckToMumma");
    finalSwimDone();
}

void Step14_Marshlet::finalSwimDone() {
    to("duck9", "normalInWater");
    H.wish(N.wantDuck90);
    allowPicks();
    on("hitDuck9place");
}

void Step14_Marshlet::pamLaughDone() {
    stopSound(S::SOUND_LAUGH);
    for (const char* n : {"pomsy1", "duck1", "duck11"}) to(n, "normal");
    ask(H, N.pomsyWantAllDucks, {.at = kPondBubble, .calmUntilLive = true});
}

void Step14_Marshlet::lastDialogue() { to("pomsy1", "loveUDucks"); }

void Step14_Marshlet::endActivity() {
    playEffects("allDuckSqueak");
    to("pomsy1", "endLaugh");
    playEffects("laugh");
    restartHappyPause();
}

void Step14_Marshlet::endLevel() {
    off("hitPickDuck");
    finish();
}

}  // namespace activities::level9
