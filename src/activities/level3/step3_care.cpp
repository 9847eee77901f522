// The care options panel: a kind page (sponge, brush, duck food, toy and
// Pomsy's treat, which nothing asks for), an items page of six, and a
// suggestion bubble showing one item at random once the items page has
// settled. The items answer only while the suggestion is up; any of the six
// may be taken. A brush, a food or a toy is let go over the ducks; the
// sponge is rubbed on the mother. Free play (after the crab) has a skip
// button and lets the child switch the elephant's water off.

#include <array>

#include "activities/level3/step3_marshlet.hpp"
#include "activities/level3/level3_sounds.hpp"
#include "level/level_board.hpp"

namespace activities::level3 {

using S = audio::SoundController_Level3;
using platform::Clip;

namespace {

struct Kind {
    const char* button;
    const char* demand;
    const char* items;   // currentItems
    const char* prefix;  // of the suggestion labels
    const StepName Step3Names::*proxy;  // carried while it is taken
    int hand;            // guiding hand while carried
    bool Step3_Marshlet::*flag;
};

const std::array<Kind, 5>& kinds() {
    static const std::array<Kind, 5> k{{
        {"opt33", "sponge", "sponge", "s_", &Step3Names::Dsponge, 30, &Step3_Marshlet::spongeOn},
        {"opt11", "brush", "brush", "b_", &Step3Names::Dbrush, 30, &Step3_Marshlet::brushOn},
        {"opt55", "food", "gFood", "g_", &Step3Names::Dfood, 30, &Step3_Marshlet::foodOn},
        {"opt22", "toy", "toy", "t_", &Step3Names::Dtoy, 32, &Step3_Marshlet::toyOn},
        {"opt44", "pomsyfood", "choco", "c_", &Step3Names::DpomsyFood, 31, &Step3_Marshlet::pomsyFoodOn},
    }};
    return k;
}

const Kind* kindOfButton(const std::string& button) {
    for (const Kind& k : kinds())
        if (button == k.button) return &k;
    return nullptr;
}

const char* const kItems[] = {"p1", "p2", "p3", "p4", "p5", "p6"};

}  // namespace

bool Step3_Marshlet::askingCare() const {
    return H.is(N.sponge) || H.is(N.brush) || H.is(N.food) || H.is(N.toy) || H.is(N.pomsyfood);
}

void Step3_Marshlet::buildCareCases() {
    for (const Kind& k : kinds()) {
        tapCases.push_back({.on = k.button, .demand = {&H, {k.demand}, false},
                            .when = [this] { return chooseOpt && takeClk; },
                            .then = [this, button = std::string(k.button)] { chooseKind(button); }});
    }
    for (const char* item : kItems) {
        tapCases.push_back({.on = item,
                            .when = [this] { return askingCare() && takeClk && labelOf(N.rndmHint) == kLiveLabel; },
                            .then = [this, item] { takeItem(item); }});
    }
}

// --- the panel's pages -------------------------------------------------------------------

void Step3_Marshlet::chooseKind(const std::string& button) {
    const Kind* k = kindOfButton(button);
    part(N.bubbleH).gotoAndStop(1);
    if (H.is(N.sponge)) {
        H.cancelBubble();
        H.calm();
    }
    to(N.pomsy1, N.normal);
    playFrom(N.options, N.nextSubOptns);
    currentItems = k->items;
    to(N.options_option2, button);
    chooseOpt = false;
    dragOptName = button;
}

void Step3_Marshlet::optionsItemsUp() {
    Clip& panel = part(N.options);
    startRndmHint = true;
    takeClk = true;
    if (skipOptions) {
        holdPicks();
        return;
    }
    panel.stop();
    chooseOpt = true;
}

void Step3_Marshlet::optionsKindsAgain() {
    const std::pair<const char*, bool> ticks[] = {{"spongeChk", spongeOn}, {"brushChk", brushOn}, {"foodChk", foodOn},
                                                  {"pomsyfoodChk", pomsyFoodOn}, {"toyChk", toyOn}};
    for (auto [tick, set] : ticks)
        if (Clip* c = partIf(std::string("options/option1/") + tick); c && set) c->gotoAndStop(2);
    if (skipOptions) return;
    part(N.options).stop();
    chooseOpt = true;
}

void Step3_Marshlet::optionsGone() {
    part(N.options).stop();
    skipOptions = false;
}

// --- the suggestion ----------------------------------------------------------------------

int Step3_Marshlet::randomRange(int min, int max) const {
    return static_cast<int>(chance() * (max - min + 1)) + min;
}

void Step3_Marshlet::showRndmHint() {
    Clip& hint = part(N.rndmHint);
    hint.x = 460;
    hint.y = 95;
    std::string prefix;
    for (const Kind& k : kinds())
        if (currentItems == k.items) prefix = k.prefix;
    hint.clip("hint").gotoAndStop(prefix + std::to_string(randomRange(1, 6)));
}

void Step3_Marshlet::careTimers() {
    // The suggestion shows once per opening of the items page: the count runs
    // on past 5 until an item is taken.
    if (startRndmHint && ++rndmCntr == kSuggestionDelay) {
        showRndmHint();
        playFrom(N.rndmHint, 2);
    }
    if (canShower && ++showerCntr >= kShowerFrames) {
        canShower = false;
        showerCntr = 0;
        pomsyNormal();
        stopSound(S::SOUND_HANDSHOWER);
    }
    if (fountainOn && ++fountainCnt == kFountainFrames) {
        fountainCnt = 0;
        fountainOn = false;
        Toy_1_Activity_2();
    }
}

// --- taking an item ------------------------------------------------------------------------

void Step3_Marshlet::takeItem(const std::string& item) {
    dragLabel = item;
    to(N.rndmHint, 1);
    rndmCntr = 0;
    startRndmHint = false;
    const Kind* k = kindOfButton(dragOptName);
    // Only the open kind's own demand takes an item; the treat is never asked.
    if (!k || !H.is(k->demand) || std::string(k->button) == N.opt44) return;
    attachDragObject({.proxy = N.*k->proxy, .then = [this, k] {
                          takeClk = false;
                          playEffects(C.click);
                          H.calm();
                          H.cancelBubble();
                          to(N.pomsy1, N.normal);
                          to(N.options, 1);
                          pointHand(k->hand);
                          to(N.*k->proxy, dragLabel);
                          this->*(k->flag) = true;
                          if (k->flag == &Step3_Marshlet::brushOn) ++brushGivenCnt;
                          if (k->flag == &Step3_Marshlet::toyOn) {
                              part(N.bubbleH).gotoAndStop(1);
                              holdPicks();
                              to(N.MDuck3, N.goAway);
                              to(N.ADuck3, N.goAwayA);
                              to(N.BDuck3, N.goAwayB);
                          }
                          if (k->flag == &Step3_Marshlet::spongeOn) {
                              // Pomsy asks again until the rubbing starts; taps are off until the
                              // foamed mother comes to rest.
                              spongeLabel = dragLabel;
                              setFigure(H, N.pomsy1);
                              H.raiseBubble();
                              H.startWaiting();
                              to(N.MDuck3, "duck_" + spongeLabel + "_foam");
                              to(N.ADuck3, N.spongeL);
                              to(N.BDuck3, N.spongeL);
                              holdPicks();
                          }
                      }});
    // The sponge is set up on the finger once more at the end of the tap.
    if (carrying("Dsponge") && H.is(N.sponge)) playEffects(C.click);
}

// --- letting an item go over the ducks -------------------------------------------------------

bool Step3_Marshlet::checkFreeActivity() {
    if (!picksAllowed() || !(brushOn || toyOn || foodOn)) return false;
    Clip* area = partIf(N.freeUserHit);
    if (!area || !area->hitTestPoint(pointerAt())) return false;
    const bool brush = brushOn, food = foodOn;
    brushOn = toyOn = foodOn = false;
    removeDragObject();
    pointHand(1);
    holdPicks();
    if (brush) {
        startBrush(dragLabel);
    } else if (food) {
        to(N.rndmHint, 1);
        rndmCntr = 0;
        startRndmHint = false;
        startFood(dragLabel);
    } else {
        startToy(dragLabel);
    }
    return true;
}

// --- buttons of the panel and the single taps beside it --------------------------------------

bool Step3_Marshlet::careButton(const std::string& name) {
    level::LevelBoard* b = board();
    const bool free = !carried() && !handedOn() && !(b && b->Paused);
    if (name == N.btnClose) {
        if (!free) return true;
        playFrom(N.options, N.goBack);
        playSound(S::SOUND_SELECTION);
        return true;
    }
    if (name == N.btnNextActivity) {
        if (!free || !H.is(N.freeToUser)) return true;
        to(N.elephShower_elephShowerOne, N.off);
        skipOptions = true;
        skipAllOptions = true;
        Clip& panel = part(N.options);
        if (panel.currentLabel() == N.one) panel.gotoAndPlay("optDisappear");
        else if (panel.currentLabel() != N.endOfUserActivity) panel.play();
        playSound(S::SOUND_SELECTION);
        return true;
    }
    if (name == N.elephShower && H.is(N.freeToUser)) {
        if (free && labelOf(N.elephShower_elephShowerOne) == N.on) {
            off(N.elephShower);
            to(N.waterfall, 1);
        }
        return true;
    }
    if (name == N.toy5) {
        if (!free || !H.is(N.crabClick) || !canClickCrab) return true;
        H.wish(N.freeToUser);
        playFrom(N.toy5, 2);
        pointHand(1);
        on(N.freeUserHit);
        holdPicks();
        closeBubble(H, true);
        canClickCrab = false;
        return true;
    }
    if (name == N.shelfhit) {
        if (carried() || !H.is(N.ducksonbasket)) return true;
        // The family is taken before this very tap's drop test.
        attachDragObject({.proxy = "DbothDucksWet", .then = [this] {
                              to(N.DbothDucksWet, 3);
                              hide(N.shelfhit);
                              for (const StepName& d : {N.MDuck1, N.BDuck1, N.ADuck1}) to(d, N.blank);
                              pointHand(27);
                          }});
        return true;
    }
    return false;
}

// --- free play ---------------------------------------------------------------------------------

void Step3_Marshlet::pomsyClapDone() {
    to(N.pomsy1, N.normal);
    H.wish(N.freeToUser);
    for (const StepName& area : {N.hitBathTub, N.hitSoap, N.hitDuck}) off(area);
    on(N.freeUserHit);
    chooseOpt = true;
    playFrom(N.options, 2);
    stopSound(S::SOUND_CLAP);
}

}  // namespace activities::level3
