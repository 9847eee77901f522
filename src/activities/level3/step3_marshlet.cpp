// The bathroom's scene, its engine data and the hooks the engine calls.

#include "activities/level3/step3_marshlet.hpp"

#include "activities/level3/level3_sounds.hpp"
#include "level/level_controller.hpp"
#include "activities/level3/level3_controller.hpp"
#include "platform/runtime.hpp"

namespace activities::level3 {

using S = audio::SoundController_Level3;
using platform::Clip;

StepParams Step3_Marshlet::stepParams() {
    StepParams p;
    p.startDelay = 10;
    // Every pause ends at its count; the endings calm whom they must.
    p.happyEndingsWait = false;
    p.selectionSound = S::SOUND_SELECTION;
    // The level-complete screen saves when it pays; its fanfare follows the new screen.
    p.levelUpSaves = false;
    p.levelUpSound = S::SOUND_LEVELUP;
    // Only the soap bottle flies back from a wrong drop; every other proxy
    // stays on the finger until it lands right.
    p.characterProxies = {"DallDuck", "Dbaskt",   "Dduck1",  "Dpomsy", "Dhandshower", "DbothDucks", "DbothDucksWet",
                          "Dtowel",   "Dsponge",  "Dbrush",  "Dtoy",   "Dfood"};
    return p;
}

namespace {

ChannelSetup pomsyChannel() {
    // A pose family ("ExpNormalbasket", its tense and its sobbing frame)
    // steps one frame on or back; a wrong soap drop upsets her one step.
    return heroineChannel(heroineLaterImpatience(), {{"", S::SOUND_SOB, {"sobbing", "ExpSobbing"}},
                                                     {"", S::SOUND_WATCH, {"watch"}},
                                                     {"", S::SOUND_TENSED, {"tense", "ExpTense"}}})
        .upsetByWrongDrop(heroineWrongDrop());
}


}  // namespace

Step3_Marshlet::Step3_Marshlet() : ActivityStep(stepParams()), H(addChannel(pomsyChannel())) {
    setSoundCues(soundCueTable());
    useNames(N);
    useCueKeys(C);
    buildTapCases();
    buildDropCases();
    buildHappyEndings();
}

platform::Point Step3_Marshlet::pointerAt() const {
    platform::Runtime* rt = runtime();
    return rt ? rt->pointer().position() : platform::Point{};
}

level::Level3Board* Step3_Marshlet::level3() const { return dynamic_cast<level::Level3Board*>(board()); }

// --- start -----------------------------------------------------------------------------

void Step3_Marshlet::setScreen() {
    // The scene is laid out at construction; instances the art lacks are skipped.
    if (Clip* c = partIf(N.soapBottle)) c->visible = false;
    // What the scene looks like before the first demand.
    for (const StepName& n : N.hiddenAtStart)
        if (Clip* c = partIf(n)) c->visible = false;
    for (const StepName& n : N.blankAtStart)
        if (Clip* c = partIf(n)) c->gotoAndStop(N.blank);
    for (const StepName& n : N.offAtStart)
        if (Clip* c = partIf(n)) c->mouseEnabled = false;
    if (Clip* c = partIf(N.pomsy1)) c->gotoAndStop("ExpNormalbasket");
    // No cursor hand follows the finger in the bathroom.
    stopCursorHand();
}

void Step3_Marshlet::decideFirstAction() {
    setFigure(H, N.pomsy1);
    ask(H, N.h_basket, {.at = {460, 95, false}});
}

// --- going live ------------------------------------------------------------------------

void Step3_Marshlet::actHintH() {
    if (H.is(N.h_basket)) {
        on(N.hitpickbasket);
        pointHand(23);
        // The first live demand opens the input.
        allowPicks();
    } else if (H.is(N.h_basket2)) {
        on(N.hitpickbasket2);
        pointHand(23);
    } else if (H.is(N.h_injuredduck)) {
        pointHand(24);
        on(N.hitDuck);
    } else if (H.is(N.askInjuredDuck)) {
        pointHand(26);
    } else if (H.is(N.handshower) || H.is(N.h_dunk)) {
        on(N.hitshowerduck);
    } else if (H.is(N.ducksonbasket)) {
        on(N.shelfhit);
    } else if (H.is(N.crabClick)) {
        on(N.toy5);
        pointHand(9);
    } else if (H.is(N.freeToUserEnd)) {
        pointHand(15);
    } else if (H.is(N.food) || H.is(N.sponge) || H.is(N.brush) || H.is(N.toy)) {
        chooseOpt = true;
        if (H.is(N.toy)) allowPicks();
    } else if (H.is(N.clickShower)) {
        // A tap in free play may have switched the elephant off; its demand needs it.
        on(N.elephShower);
    }
}

// --- the engine's hooks ------------------------------------------------------------------

void Step3_Marshlet::storyTimers() {
    careTimers();
    burstTimer();
}

// What the forty happy frames lead to, by the pose they end on.
void Step3_Marshlet::buildHappyEndings() {
    const std::vector<std::string> mothers{"MDuck3", "MDuck2"};
    happyEndings = {
        {mothers, "laugh", [this] { Brush_4_Activity_4(); }},
        {mothers, "laughOne", [this] { Brush_5_Activity_5(); }},
        {mothers, "laughTwo", [this] { Toy_3_Activity_3(); }},
        {mothers, "laughThree", [this] { Toy_4_Activity_3(); }},
        {mothers, "laughFour", [this] { Toy_6_Activity_3(); }},
        {mothers, "laughFive", [this] { Food_4_Activity_2(); }},
    };
    // The foamed mother comes to rest, whichever sponge foamed her.
    for (const char* sponge : {"p1", "p2", "p3", "p4", "p5", "p6"})
        happyEndings.push_back({{"MDuck3"}, std::string("duck_") + sponge + "_foam_laugh", [this] { spongeRests(); }});
    // Pomsy's cheers end, and the last laugh hands the level on.
    auto calm = [this](int loop) {
        stopSound(loop);
        H.calm();
        to(N.pomsy1, N.normal);
    };
    happyEndings.push_back({{"pomsy1"}, "laugh100", [calm] { calm(S::SOUND_LAUGH); }});
    happyEndings.push_back({{"pomsy1"}, "clap100", [calm] { calm(S::SOUND_CLAP); }});
    happyEndings.push_back({{"pomsy1"}, "endLaugh", [this] {
                                H.calm();
                                finish();
                            }});
}

bool Step3_Marshlet::panelButton(const std::string& name) {
    if (name != N.buyPopUpClose) return careButton(name);
    removePopup();
    playSound(S::SOUND_SELECTION);
    return true;
}

void Step3_Marshlet::removePopup() {
    Clip* panel = partIf(N.soapOptions);
    if (panel && panel->currentLabel() == N.stop) panel->gotoAndPlay("goBack");
}

}  // namespace activities::level3
