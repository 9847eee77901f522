// The first-aid room's engine data, its start state and the hooks the
// engine calls.

#include "activities/level4/step4_marshlet.hpp"

#include "activities/level4/level4_sounds.hpp"
#include "audio/sound_catalogue.hpp"
#include "level/level_board.hpp"
#include "level/level_controller.hpp"
#include "shell/swc_class.hpp"

namespace activities::level4 {

using S = audio::SoundController_Level4;

namespace {

MoodStep family(std::vector<std::string> parts, MoodMove move, std::string key) {
    return {LabelTest::Contains, std::move(parts), move, "", std::move(key)};
}

// Pomsy's impatience here: the plain poses step through watch, tense and
// sobbing; a pose family (three consecutive frames: ExpNormal..., ExpTense...,
// ExpSobbing...) ends in a tense and sobbing alternation; the same with Brisa
// hidden behind her. Both spellings of the family names occur in the art.
const MoodLadder& impatienceLadder() {
    static const MoodLadder ladder = joined(withVariants(heroineLaterImpatience(), {"WithHiddenBrisa"}),
                                            {family({"Expnormal"}, MoodMove::NextFrame, "tense"),
                                             family({"Exptense"}, MoodMove::NextFrame, "sob"),
                                             family({"Expsobbing"}, MoodMove::PrevFrame, "tense")});
    return ladder;
}

ChannelSetup pomsyChannel() {
    // A prop dropped wrong makes her one step worse at once; she grows
    // impatient from the moment she asks, bubble or not.
    return heroineChannel(impatienceLadder(), {{"", S::SOUND_CRY, {"crying"}},
                                               {"", S::SOUND_SOB, {"sobbing", "ExpSobbing", "Expsobbing"}},
                                               {"", S::SOUND_WATCH, {"watch"}},
                                               {"", S::SOUND_TENSED, {"tense", "ExpTense", "headinHat"}},
                                               {"", S::SOUND_CLAP, {"clap"}}})
        .upsetByWrongDrop(heroineWrongDrop())
        .impatientWhileWaiting();
}

}  // namespace

StepParams Step4_Marshlet::stepParams() {
    StepParams p;
    p.bubbleDelay = 3;
    p.happyWait = 30;
    // The level-complete screen saves; the cheer's loops stop first and the
    // jingle starts after every effect was stopped.
    p.levelUpSaves = false;
    p.levelUpStopsFirst = {S::SOUND_CLAP, S::SOUND_LAUGH};
    p.levelUpScore = LevelUpScore::LevelCounter;
    p.levelUpSound = S::SOUND_LEVELUP;
    p.selectionSound = S::SOUND_SELECTION;
    // Only the dryer, the kit, the food box, the bowl and the cup fly back;
    // everything else stays on the finger until it is dropped right.
    p.characterProxies = {"Dpomsy",  "Dmammaduck", "Dchotaduck", "DInjDuck", "Dducks",   "Ddropper",
                          "Dcotton", "Dointment",  "Dswab",      "Dbandage", "Dscissor", "Dfood"};
    p.offAtStart = {"btnhit", "duckZoom", "firstAidKitHit", "basketHit", "pillowHit", "hitDoor", "pomsyHit"};
    p.blankAtStart = {"pomsy",  "pomsy1", "MDuck1", "ADuck1", "BDuck1", "basket/MDuck2", "basket/ADuck2", "basket/BDuck2",
                      "MDuck3", "ADuck3", "BDuck3", "ADuck4", "BDuck4", "water3",        "BDuck5",        "firstAidKit2"};
    return p;
}

Step4_Marshlet::Step4_Marshlet() : ActivityStep(stepParams()), H(addChannel(pomsyChannel())) {
    setSoundCues(soundCueTable());
    useNames(N);
    useCueKeys(C);
    happyEndings = {{{"pomsy"}, "endLaugh", [this] { finish(); }}};
    buildTapCases();
    buildDropCases();
}

// --- start ------------------------------------------------------------------------------

void Step4_Marshlet::setScreen() {
    for (const StepName& name : {N.bandageOptns, N.foodOptns, N.basket, N.tray, N.foodB, N.water2, N.mom, N.duckZoom})
        hide(name);
    off(N.tray_foodA);
    // A tap on the basket reaches the ducks in it, never its own art.
    platform::Clip& art = part(N.basket_basket2);
    art.mouseEnabled = false;
    art.mouseChildren = false;
}

void Step4_Marshlet::setUpScene() {
    // Nothing in this level closes the input gate.
    allowPicks();
    setScreen();
}

void Step4_Marshlet::decideFirstAction() {
    pointHand(16);
    playFrom(N.knock, 2);
    H.wish(N.clickDoor);
    on(N.hitDoor);
}

void Step4_Marshlet::hush() { closeBubble(H, true); }

// --- the bubble goes live ------------------------------------------------------------------

void Step4_Marshlet::actHintH() {
    if (H.is(N.giveInjDuck)) pointHand(5);
    else if (H.is(N.firstAidKit)) on(N.firstAidKitHit);
    else if (H.is(N.mammaduck1)) pointHand(19);
    else if (H.is(N.placemammaduck1)) pointHand(21);
    else if (H.is(N.chotaduck1)) pointHand(23);
    else if (H.is(N.placechotaduck1)) pointHand(24);
    else if (H.is(N.injuredduck)) pointHand(25);
    // The bubble's picture of the food box and of the bowl shows the chosen food.
    if (H.is(N.fillBowl)) {
        if (auto* hint = partIf(N.bubbleH_hint_foodBoxHint)) hint->gotoAndStop(fBox);
    } else if (H.is(N.food1)) {
        if (auto* hint = partIf(N.bubbleH_hint_foodBowlHint)) hint->gotoAndStop(fBox);
    }
}

// --- the engine's hooks --------------------------------------------------------------------

void Step4_Marshlet::storyTimers() {
    if (showGlowObj) setGlowObj(glowObj.as<platform::Clip>());
}

bool Step4_Marshlet::panelButton(const std::string& name) {
    if (name != N.buyPopUpClose) return false;
    removePopup();
    playSound(S::SOUND_SELECTION);
    return true;
}

void Step4_Marshlet::undoPick() {
    // The food box showed its lifted frame during the flight.
    platform::Node* home = takenFrom();
    if (home && home->name == N.foodBox) part(N.tray_foodBox).prevFrame();
}

void Step4_Marshlet::removePopup() {
    platform::Clip* bandages = partIf(N.bandageOptns);
    platform::Clip* foods = partIf(N.foodOptns);
    if (bandages && bandages->currentLabel() == N.end) {
        clickCntr = 0;
        blink("duckZoom/opt5");
        bandages->gotoAndPlay("goBack");
    } else if (foods && foods->currentLabel() == N.selectFood) {
        H.wish(N.selectFood);
        to(N.pomsy, N.normal);
        H.raiseBubble();
        H.startWaiting();
        foods->gotoAndPlay("goBack");
    }
}

}  // namespace activities::level4
