// The garden's scene, its engine data and the hooks the engine calls.

#include "activities/level1/step1_marshlet.hpp"

#include "activities/level1/level1_sounds.hpp"
#include "level/level_board.hpp"
#include "level/level_controller.hpp"

namespace activities::level1 {

using S = audio::SoundController_Level1;

// Static because the constructor hands the result to the base class, before this object's own
// members exist.
StepParams Step1_Marshlet::stepParams() {
    StepParams p;
    p.selectionSound = S::SOUND_SELECTION;
    // These are the names a carried figure goes by; beforeDropTests looks for the first two to
    // know that Pomsy is in the child's hand.
    p.characterProxies = {"Dpomsy1", "Dpomsy2", "Dpets", "Dkaty", "Drabbit", "Dduck", "Ddirtyduck"};
    // Off until the story needs them: actHintH, for one, switches on rabbit1, videogame, seasaw
    // and dirtyduckhit when their demand goes live.
    p.offAtStart = {"hitPickBoth", "pomsy2hit",   "pomsyTableHit", "petSeasawHit", "pomsyTrampoHit", "videogame",
                    "rabbitHit",   "pomsyRockerHit", "rabbit1",    "seasaw",       "tableHit",       "foodbasket",
                    "katyHit",     "katyTwoHit",  "pomsyPetsHit",  "dirtyduckhit", "placedirtyduck", "btnhit"};
    // The balls come back with the shots: jumpHappily shows redBall1 and blueBall2,
    // appearDucksInMud shows greenBall3.
    p.hiddenAtStart = {"redBall1", "blueBall1", "blueBall2", "greenBall3", "mudSplash"};
    // The same character stands in several places as separate instances, so the spare ones start
    // blank and the story hands over by blanking one and labelling the next.
    p.blankAtStart = {"kidbike", "pomsy1", "pomsy2", "pomsy3", "katy3", "katy4",  "katy5", "rabbit2",
                      "rabbit3", "rabbit4", "duck1", "duck2",  "duck4", "duck11", "duck22"};
    return p;
}

namespace {

// Pairs a mood's sound with the two labels that carry it, the plain one and its "Exp" form.
ChannelSetup pomsyChannel() {
    return heroineChannel(heroineImpatience(), {{"", S::SOUND_SOB, {"sobbing", "ExpSobbing"}},
                                                {"", S::SOUND_WATCH, {"watch", "ExpWatch"}},
                                                {"", S::SOUND_TENSED, {"tense", "ExpTense"}}})
        .upsetByWrongDrop(heroineWrongDrop());
}

// Both pets use the labels "watch" and "tense", so the first column picks the cat's or the bunny's
// sound. The channel takes the addresses of the two pet tables, which therefore must outlive it.
ChannelSetup petsChannel() {
    return {
        .id = "P",
        .bubble = "bubbleP",
        .impatience = &petImpatience(),
        .wrongDrop = &petWrongDrop(),
        .loopSounds = {{"rabbit", S::SOUND_BUNNY_WATCH, {"watch", "ExpWatch"}},
                       {"rabbit", S::SOUND_BUNNY_TENSE, {"tense", "ExpTense"}},
                       {"katy", S::SOUND_CAT_WATCH, {"watch", "ExpWatch"}},
                       {"katy", S::SOUND_CAT_TENSE, {"tense", "ExpTense"}}},
    };
}

}  // namespace

// The base is built first, then H and P, which are references to channels the engine holds. N and
// C are set by their own initialisers before the body runs, so the case builders can already use
// them.
Step1_Marshlet::Step1_Marshlet()
    : ActivityStep(stepParams()), H(addChannel(pomsyChannel())), P(addChannel(petsChannel())) {
    setSoundCues(soundCueTable());
    useNames(N);
    useCueKeys(C);
    // Level's end: once pomsy3 laughs under "endLaugh", finish() runs. The lambda holds this, so
    // the step must stay at its address.
    happyEndings = {{{"pomsy3"}, "endLaugh", [this] { finish(); }}};
    buildTapCases();
    buildDropCases();
}

// --- start ---------------------------------------------------------------------------

void Step1_Marshlet::setScreen() { to(N.trampolin, 1); }

// Pomsy's first figure is the one on the bike, and both toys count as not yet played.
void Step1_Marshlet::setUpScene() {
    setFigure(H, N.kidbike);
    toyArr = {"trampo1", "rocker"};
}

// --- going live ------------------------------------------------------------------------

void Step1_Marshlet::actHintH() {
    // Only one channel holds one of these demands at a time.
    if (H.is(N.rocker) || H.is(N.trampo1) || H.is(N.h_floor)) {
        // The hand starts from where she is: 18 from the rocker, 20 from the trampoline, 17 when
        // she is on neither.
        pointHand(onTheRocker() ? 18 : onTheTrampoline() ? 20 : 17);
    } else if (P.is(N.pickBothPets)) {
        on(N.rabbit1);
        // The first live bubble opens the input.
        allowPicks();
    } else if (H.is(N.table1)) {
        pointHand(23);
    } else if (H.is(N.videogame)) {
        // No hand here: the hand-held game is switched on so that it can be picked.
        on(N.videogame);
    } else if (P.is(N.petsAskPomsy)) {
        on(N.seasaw);
        pointHand(19);
    } else if (P.is(N.petAskFloor)) {
        pointHand(8);
    } else if (P.is(N.katyAskBall)) {
        pointHand(26);
    } else if (P.is(N.katyAskRedBall)) {
        pointHand(21);
    } else if (H.is(N.dirtyducks)) {
        pointHand(24);
        // The ducklings' hit area was off from the start, so without this the demand could not be
        // met.
        on(N.dirtyduckhit);
    } else if (H.is(N.askDucks)) {
        pointHand(15);
    }
}

// --- the engine's hooks ------------------------------------------------------------------

void Step1_Marshlet::storyTimers() {
    // The zoomed cannon game shows for a fixed number of frames.
    if (!gameZoom) return;
    // Counts up first: calls 1 to 59 return here and the 60th closes the zoom.
    if (++gamePlyCnt < kZoomFrames) return;
    // Back to 0 so that another zoom would get its full 60 frames.
    gamePlyCnt = 0;
    gameZoom = false;
    to(N.canonGameInZoom, N.done);
}

bool Step1_Marshlet::optionPanelOpen() const { return labelOf(N.foodPanel) == N.showPanel; }

bool Step1_Marshlet::panelButton(const std::string& name) {
    // Returning false tells the engine the button was not handled here; that includes the close
    // button while the panel is not showing.
    if (name != N.btnCloseFoodPanel || labelOf(N.foodPanel) != N.showPanel) return false;
    // Set before the panel runs to its end, because appearFoodOnTable reads this mark to rewind
    // the panel instead of serving a treat.
    foodItem = kClosedUnanswered;
    removePopup();
    playSound(S::SOUND_SELECTION);
    allowPicks();
    return true;
}

void Step1_Marshlet::beforeDropTests() {
    // Pomsy in the child's hand stops every mood and cheer sound.
    if (!carrying("Dpomsy1") && !carrying("Dpomsy2")) return;
    // Her channel's loops are stopped along with the laugh and the clap, which have no loop entry;
    // the pets' sounds play on.
    for (int id : {S::SOUND_SOB, S::SOUND_WATCH, S::SOUND_LAUGH, S::SOUND_TENSED, S::SOUND_CLAP}) stopSound(id);
}

void Step1_Marshlet::undoPick() {
    // What the pick changed on the instance the prop flew back to.
    platform::Node* home = takenFrom();
    if (!home) return;
    // The plate holds a clip per treat, named like foodItem, so with "food3" it is the clip
    // "food3" that returns to frame 1.
    if (home->name == N.foodPlate) part(N.foodPlate).clip(foodItem).gotoAndStop(1);
    else if (home->name == N.basket1) to(N.basket1, N.start);
}

// Picking up hid nothing of the demand, so the hand points again with the same numbers actHintH
// uses: 26 for the first ball, 21 for the red one.
void Step1_Marshlet::afterSnapBack() {
    if (P.is(N.katyAskBall)) pointHand(26);
    else if (P.is(N.katyAskRedBall)) pointHand(21);
}

// Leaves foodItem as it is: a caller that wants the closing to mean something sets it first, as
// panelButton does.
void Step1_Marshlet::removePopup() {
    to(N.foodbasket, 1);
    to(N.foodPanel, N.end);
    if (level::LevelBoard* b = board()) b->GameState = "game";
}

void Step1_Marshlet::unlockThing() {
    // Every treat of the panel can be chosen: no lock tag shows.
    if (platform::Clip* inner = partIf(N.foodPanel_innerPanel)) {
        // The list starts at food2, and a tag absent from the panel is passed over.
        for (const char* tag : {"food2Lock", "food3Lock", "food4Lock", "food5Lock", "food6Lock"})
            if (auto* lock = inner->childAs<platform::Clip>(tag)) lock->gotoAndStop("blank");
    }
    // Runs even when the inner panel is not on the stage.
    callNoVideo();
}

// --- where Pomsy is -------------------------------------------------------------------------

platform::Clip* Step1_Marshlet::trampolinePomsy() const { return partIf(N.trampolin_pomsy); }

bool Step1_Marshlet::onTheRocker() const { return H.figureIs(partIf(N.rocker)); }

// With no Pomsy pose inside the trampoline the answer is false.
bool Step1_Marshlet::onTheTrampoline() const {
    platform::Clip* p = trampolinePomsy();
    return p && H.figureIs(p);
}

}  // namespace activities::level1
