// The tool mini-games: the start count, the waits, the glow pulse, the
// picks and drops of the three games and the pump's swipes.

#include "activities/level7/step9_marshlet.hpp"

#include <algorithm>

#include "activities/level7/level7_sounds.hpp"
#include "activities/level7/level7_controller.hpp"
#include "platform/runtime.hpp"

namespace activities::level7 {

using platform::Clip;
using S = audio::SoundController_Level7;

// The result goes straight into the base class constructor, so this may use nothing but constants:
// no field of the step exists yet.
StepParams Step9_Marshlet::stepParams() {
    StepParams p;
    p.gate = GateHolds::Picks;
    p.startDelay = kStartCount;
    p.selectionSound = S::SOUND_SELECTION;
    // hand1 guides by its labels; there is no numbered hand.
    p.guidingHand = "";
    // Nothing flies back here: a carried tool or plank stays on the finger
    // until it is put in its place.
    p.characterProxies = {"dragMc"};
    p.tracesStrokes = true;
    return p;
}

Step9_Marshlet::Step9_Marshlet(level::Level7Board& board) : ActivityStep(stepParams()), board7_(board) {
    setSoundCues(soundCueTable());
    useNames(N);
    useCueKeys(C);
    allowPicks();
    buildCases();
}

// --- start ----------------------------------------------------------------------------

void Step9_Marshlet::setScreen() {
    // Building a mini-game counts it: the new count is the game to play.
    game_ = ++board7_.activityDoneCnt;
    // A board that arrives with 0 gives game 1, the drill; 1 gives the planks and nails; a higher
    // count gives the pump, because the later tests treat whatever is not 1 or 2 as the pump game.
    // setUpScene and the waits read game_, so it has to be set first.
    if (game_ == 1) {
        off(N.drillMc);
        to(N.drillMachineAnim, N.blank);
    }
}

// The tool of each game starts switched off and comes on when the first wait ends in toolWaitTick.
// The three drop areas stay off until the pick of the matching tool switches its own on.
void Step9_Marshlet::setUpScene() {
    board7_.starFlag = false;
    if (game_ == 1) {
        gotoAndStop(1);
    } else if (game_ == 2) {
        gotoAndStop(2);
        for (const StepName& g : N.nailGhosts) {
            hide(g);
            off(g);
        }
        for (const StepName& w : N.planks) off(w);
        // The nails wait for the planks to be in.
        for (const StepName& n : N.nails) off(n);
        hide(N.hammerMc);
        off(N.gluGunMc);
        off(N.hammerMc);
    } else {
        gotoAndStop(3);
        off(N.pumpMc);
        hide(N.pumpAnimMc);
        playEffects(C.stopArrow);
        to(N.hitArw, N.blank);
    }
    off(N.hitHolePlace);
    off(N.hitPadBoxPlace);
    off(N.hitPumpPlace);
}

// The constructor allowed picks, so they are held again here until toolWaitTick frees them
// together with the first tool.
void Step9_Marshlet::decideFirstAction() {
    holdPicks();
    loopCntH = 0;
    isCan = true;
    // The wait counts already in the frame the start count ends in.
    toolWaitTick();
}

// --- waits and pulse ---------------------------------------------------------------------

void Step9_Marshlet::storyTimers() {
    // The tool wait, the nail wait and the end wait share loopCntH, so no two may run at once: the
    // count would rise twice a frame and the first to finish would reset the other. Each one
    // starts from zero and fires on its kWait-th tick.
    if (isGlow) setGlow();
    toolWaitTick();
    // This pause lies between the last plank and the first nail. activatedWoodStuff held the picks
    // and showed the hammer; the hammer must stay off here, since its turn comes after the fourth
    // nail.
    if (isNail && ++loopCntH >= kWait) {
        loopCntH = 0;
        isNail = false;
        isGlow = true;
        allowPicks();
        off(N.hammerMc);
        activatedNailStuff();
    }
    // Every game ends here through startEndWait. setScreen has already raised the mini-game count,
    // so the hub built next finds the following visit without anything being counted here.
    if (isCan1 && ++loopCntH >= kWait) {
        loopCntH = 0;
        isCan1 = false;
        holdPicks();
        if (auto* s = sounds()) s->stopAllSoundEffects();
        board7_.lTime = 0;
        // The hub's next visit in place of this step.
        handOverTo(level::kPondHub);
    }
}

// The plank-and-nail game passes through here twice: at the start strCheck is not yet hamerAct and
// the glue gun comes on, then after the fourth nail checkGlow sets it and the hammer comes on.
void Step9_Marshlet::toolWaitTick() {
    if (!isCan || ++loopCntH < kWait) return;
    loopCntH = 0;
    isCan = false;
    allowPicks();
    isGlow = true;
    isGlowMachine = true;
    if (game_ == 1) on(N.drillMc);
    else if (game_ == 2) on(strCheck == N.hamerAct ? N.hammerMc : N.gluGunMc);
    else on(N.pumpMc);
}

void Step9_Marshlet::startToolWait() {
    loopCntH = 0;
    isCan = true;
}

// Unlike startToolWait this holds the picks itself, so nothing can be picked up between the
// finished job and the change to the hub.
void Step9_Marshlet::startEndWait() {
    holdPicks();
    loopCntH = 0;
    isCan1 = true;
}

// isGlow decides whether the pulse runs at all, and these flags decide what it tints. With isGlow
// on and no flag set, the pulse goes on stepping but colours nothing.
std::vector<std::string> Step9_Marshlet::glowTargets() const {
    std::vector<std::string> t;
    if (isGlowMachine) t.push_back("iconMc");
    if (isGlowWoods) t.insert(t.end(), N.planks.begin(), N.planks.end());
    if (isGlowNail) t.insert(t.end(), N.nails.begin(), N.nails.end());
    if (isGlowPump) t.push_back("pumpAnimMc");
    return t;
}

void Step9_Marshlet::setGlow() {
    const GlowPulse::Frame f = glow.step();
    // It sounds with empty hands, or with the pump in them in the pump game.
    Clip* c = carried();
    if (f.sound && (!c || (game_ == 3 && c->currentLabel() == N.pumpMc))) playEffects(C.glow);
    // A frame without a filter leaves the last tint on the clips. Clearing a flag is therefore not
    // enough to end a glow: the pick or drop must also call clearGlow, or the clip keeps its
    // colour.
    if (!f.filter) return;
    for (const auto& name : glowTargets())
        if (Clip* t = partIf(name)) t->filters = {*f.filter};
}

void Step9_Marshlet::clearGlow(const std::string& instance) {
    if (Clip* c = partIf(instance)) c->filters.clear();
}

// --- picks and drops -----------------------------------------------------------------------

bool Step9_Marshlet::handAt(const std::string& label) const {
    Clip* h = partIf(N.hand1);
    return h && h->currentLabel() == label;
}

bool Step9_Marshlet::inside(const std::string& instance) const {
    Clip* c = partIf(instance);
    platform::Runtime* rt = runtime();
    return c && rt && c->hitTestPoint(rt->pointer().position());
}

// Opacity is the record of whether a place is taken: 0.3 means waiting, 1 means filled. Visibility
// can't serve for this, because free places are hidden between picks.
bool Step9_Marshlet::ghostFree(const std::string& ghost) const {
    Clip* c = partIf(ghost);
    return c && c->alpha < 1;
}

// The cases of all three games are built once, and their tests and the on/off state of the parts
// decide which can fire. The stored lambdas outlive this function, so the helpers and loop names
// are captured by copy.
void Step9_Marshlet::buildCases() {
    auto dragTo = [this](const StepName& label) {
        return [this, label] { to(N.dragMc, label); };
    };
    auto toolPick = [this](const StepName& tool) {
        return [this, tool] {
            playEffects(C.click);
            to(tool, N.blank);
            to(N.dragMc, tool);
        };
    };
    // isGlowMachine stays set here, so code that raises isGlow for something else has to clear it
    // first, as activatedWoodStuff does; otherwise the tool icon would pulse again.
    auto offIcon = [this] {
        isGlow = false;
        clearGlow("iconMc");
    };
    tapCases.push_back({.on = "drillMc", .proxy = "dragMc", .then = [=, this] {
                            toolPick(N.drillMc)();
                            on(N.hitHolePlace);
                            hand1Position(N.holeLbl);
                            offIcon();
                        }});
    // The box is on frame 1 only until the glue is on. gluGunMcAnimDone moves it to woodsLbl,
    // which closes this case and opens the plank picks, whose test is a frame above 1.
    tapCases.push_back({.on = "gluGunMc", .when = [this] { return part(N.woodenBox).currentFrame() == 1; },
                        .proxy = "dragMc", .then = [=, this] {
                            toolPick(N.gluGunMc)();
                            on(N.hitPadBoxPlace);
                            hand1Position(N.padBoxLbl);
                            offIcon();
                        }});
    tapCases.push_back({.on = "hammerMc", .proxy = "dragMc", .then = [=, this] {
                            toolPick(N.hammerMc)();
                            on(N.hitPadBoxPlace);
                            hand1Position(N.padBoxLbl);
                            offIcon();
                        }});
    // The pump leaves isGlow on instead of calling offIcon: the pulse moves from the icon to the
    // half-transparent pump that marks the target, and setGlow keeps its sound going while the
    // pump is carried.
    tapCases.push_back({.on = "pumpMc", .proxy = "dragMc", .then = [=, this] {
                            toolPick(N.pumpMc)();
                            clearGlow("iconMc");
                            isGlowMachine = false;
                            isGlowPump = true;
                            show(N.pumpAnimMc);
                            part(N.pumpAnimMc).alpha = 0.5;
                            on(N.hitPumpPlace);
                        }});
    // Picking one plank switches all of them off, so a second can't be taken before placePlank
    // calls activatedWoodStuff. Only the places still listed in woodItemArray1 are shown as
    // ghosts, which leaves a filled place at full opacity.
    for (const StepName& plank : N.planks) {
        tapCases.push_back({.on = plank, .when = [this] { return part(N.woodenBox).currentFrame() > 1; },
                            .proxy = "dragMc", .then = [=, this] {
                                playEffects(C.click);
                                dragTo(plank)();
                                hide(plank);
                                playEffects(C.stopGlow);
                                isGlow = false;
                                for (const StepName& w : N.planks) {
                                    clearGlow(w);
                                    off(w);
                                }
                                Clip& box = part(N.woodenBox);
                                box.mouseEnabled = true;
                                box.mouseChildren = true;
                                for (const auto& ghost : woodItemArray1) {
                                    Clip& g = part("woodenBox/" + ghost);
                                    g.visible = true;
                                    g.alpha = 0.3;
                                    g.mouseEnabled = true;
                                }
                            }});
    }
    // Whichever nail is picked, the finger carries the same n1 picture, so the drop cases need
    // only one label. Ghosts already visible are skipped, because those are the nails in place and
    // resetting them to 0.3 would free them again.
    for (const StepName& nail : N.nails) {
        tapCases.push_back({.on = nail, .when = [this] { return labelOf(N.woodenBox) == N.withHammer; },
                            .proxy = "dragMc", .then = [=, this] {
                                playEffects(C.click);
                                hide(nail);
                                dragTo(N.n1)();
                                playEffects(C.pick);
                                playEffects(C.stopGlow);
                                for (const StepName& n : N.nails) clearGlow(n);
                                isGlowNail = false;
                                // The ghosts in the order a nail tries them.
                                for (const StepName& g : N.nailGhosts) {
                                    Clip& ghost = part(g);
                                    if (!ghost.visible) {
                                        ghost.visible = true;
                                        ghost.alpha = 0.3;
                                    }
                                }
                            }});
    }

    auto carriedIs = [this](const StepName& label) {
        return [this, label] { return carried() && carried()->currentLabel() == label; };
    };
    auto toolDrop = [this](const StepName& area) {
        off(area);
        hand1Position(N.blank);
        holdPicks();
    };
    // The guiding hand's label is part of the test. The pick sets it to holeLbl and toolDrop
    // blanks it, so the drop can't match a second time.
    dropCases.push_back({.proxies = {"dragMc"},
                         .when = [=, this] { return carriedIs(N.drillMc)() && handAt("holeLbl"); },
                         .area = "hitHolePlace", .then = [=, this] {
                             toolDrop(N.hitHolePlace);
                             playFrom(N.drillMachineAnim, 1);
                         }});
    // Both tools use the same area and hand label; the label on the carried clip tells them apart.
    // Frame 2 is where the tool's own clip goes on being put down, and its Done method returns it
    // to frame 1.
    for (const StepName& tool : {N.gluGunMc, N.hammerMc}) {
        dropCases.push_back({.proxies = {"dragMc"},
                             .when = [=, this] { return carriedIs(tool)() && handAt("padBoxLbl"); },
                             .area = "hitPadBoxPlace", .then = [=, this] {
                                 toolDrop(N.hitPadBoxPlace);
                                 off(tool);
                                 show(tool);
                                 to(tool, 2);
                             }});
    }
    // Any plank fits either place, so each plank gets a case for both, and ghostFree rejects the
    // one already filled.
    for (const StepName& plank : N.planks) {
        for (const char* ghost : {"hitWood1", "hitWood2"}) {
            dropCases.push_back({.proxies = {"dragMc"},
                                 .when = [=, this] {
                                     return carriedIs(plank)() && ghostFree(std::string("woodenBox/") + ghost);
                                 },
                                 .area = std::string("woodenBox/") + ghost,
                                 .then = [=, this] { placePlank(ghost); }});
        }
    }
    // Putting the pump in place starts the swipes: isLine lets onMove follow the finger over the
    // arrow.
    dropCases.push_back({.proxies = {"dragMc"}, .when = carriedIs(N.pumpMc), .area = "hitPumpPlace",
                         .then = [this] {
                             off(N.hitPumpPlace);
                             hand1Position(N.blank);
                             isGlow = false;
                             clearGlow("pumpAnimMc");
                             isGlowPump = false;
                             show(N.pumpAnimMc);
                             part(N.pumpAnimMc).alpha = 1;
                             isLine = true;
                             playFrom(N.hitArw, 1);
                             playEffects(C.arrow);
                         }});
    for (const StepName& ghost : N.nailGhosts) {
        dropCases.push_back({.proxies = {"dragMc"},
                             .when = [=, this] { return carriedIs(N.n1)() && ghostFree(ghost); },
                             .area = ghost, .then = [=, this] { placeNail(ghost); }});
    }
}

// Opacity must be 1 before the loop below, which hides every place under 1. With the first plank
// in hitWood2, the list shrinks to hitWood1 and that ghost is hidden until the next plank is
// picked.
void Step9_Marshlet::placePlank(const std::string& ghost) {
    playEffects(C.placed);
    Clip& g = part("woodenBox/" + ghost);
    g.mouseEnabled = false;
    g.alpha = 1;
    woodItemArray1.erase(std::remove(woodItemArray1.begin(), woodItemArray1.end(), ghost), woodItemArray1.end());
    hand1Position(N.blank);
    isGlow = false;
    for (const char* other : {"hitWood1", "hitWood2"}) {
        Clip& o = part(std::string("woodenBox/") + other);
        if (o.alpha < 1) o.visible = false;
    }
    activatedWoodStuff();
}

// The ghost itself becomes the placed nail. Its opacity has to be set before checkGlow, which
// hides each ghost still under 1.
void Step9_Marshlet::placeNail(const std::string& ghost) {
    playEffects(C.placed);
    Clip& g = part(ghost);
    g.alpha = 1;
    g.visible = true;
    checkGlow();
}

// --- the plank-and-nail game ----------------------------------------------------------------

void Step9_Marshlet::gluGunMcAnimDone() {
    off(N.gluGunMc);
    show(N.gluGunMc);
    to(N.gluGunMc, 1);
    to(N.woodenBox, N.woodsLbl);
    // Both places are hidden at 0.3, the free state, before the list is filled and the planks
    // begin to glow. A pick then makes them visible.
    for (const StepName& ghost : {N.woodenBox_hitWood1, N.woodenBox_hitWood2}) {
        hide(ghost);
        off(ghost);
        part(ghost).alpha = 0.3;
    }
    woodItemArray1 = {"hitWood1", "hitWood2"};
    allowPicks();
    activatedWoodStuff();
}

// Called once after the glue and again after each plank. While a place is left it lights the
// remaining planks; with the list empty it swaps the glue gun for the hammer and starts the nail
// wait.
void Step9_Marshlet::activatedWoodStuff() {
    if (!woodItemArray1.empty()) {
        isGlow = true;
        isGlowMachine = false;
        isGlowWoods = true;
        // A placed plank stays hidden; only the one in hand's twin comes back.
        for (const StepName& w : N.planks)
            if (part(w).visible) on(w);
        return;
    }
    isGlowWoods = false;
    to(N.woodenBox, N.withHammer);
    strCheck = "nailAct";
    hide(N.gluGunMc);
    show(N.hammerMc);
    off(N.woodenBox);
    holdPicks();
    loopCntH = 0;
    isNail = true;
}

void Step9_Marshlet::activatedNailStuff() {
    off(N.woodenBox);
    isGlowNail = true;
    for (const StepName& n : N.nails) on(n);
}

// The count rises by one per placed nail. Nails 1 to 3 turn the glow back on for the next; the
// fourth sets strCheck before the tool wait starts, so that toolWaitTick offers the hammer and not
// the glue gun.
void Step9_Marshlet::checkGlow() {
    ++nailCnt;
    for (const StepName& g : N.nailGhosts) {
        Clip& ghost = part(g);
        if (ghost.alpha < 1) ghost.visible = false;
        ghost.filters.clear();
    }
    if (nailCnt < 4) {
        isGlowNail = true;
        isGlow = true;
        return;
    }
    isGlowNail = false;
    strCheck = "hamerAct";
    hide(N.gluGunMc);
    show(N.hammerMc);
    off(N.woodenBox);
    holdPicks();
    startToolWait();
}

void Step9_Marshlet::hammerAnimDone() {
    off(N.hammerMc);
    show(N.hammerMc);
    to(N.hammerMc, 1);
    to(N.woodenBox, N.withHammer);
    startEndWait();
}

// --- the drill game ---------------------------------------------------------------------------

void Step9_Marshlet::drillMachineAnimDone() {
    to(N.drillMachineAnim, N.blank);
    off(N.drillMc);
    show(N.drillMc);
    to(N.drillMc, 1);
    to(N.tubeMc, 2);
    startEndWait();
}

// --- the pump game ------------------------------------------------------------------------------

void Step9_Marshlet::onMove(platform::Event& e) {
    if (!isLine || !e.buttonDown) return;
    checkHits({e.stageX, e.stageY});
}

// The zones count only in the order hitA1, hitA2, hitA3, and the flags last from one move to the
// next. Entering hitA3 first does nothing. Reaching it last switches isLine off, so further moves
// are ignored, but the stroke is not acted on until the finger lifts.
void Step9_Marshlet::checkHits(platform::Point at) {
    auto in = [this, at](const char* zone) {
        Clip* z = partIf(std::string("hitArw/") + zone);
        return z && z->hitTestPoint(at);
    };
    if (in("hitA1")) h1 = true;
    if (h1 && in("hitA2")) h2 = true;
    if (h1 && h2 && in("hitA3")) {
        h3 = true;
        isLine = false;
        checkArrHit = true;
    }
}

// Lifting early drops all progress: after hitA1 and hitA2 alone, the next swipe must begin at
// hitA1 again.
void Step9_Marshlet::onUp(platform::Event&) {
    if (!isLine && checkArrHit && h1 && h2 && h3) {
        checkArrHit = false;
        checkHitArr1();
        return;
    }
    h1 = h2 = h3 = false;
}

// isLine is still off from the finished stroke and stays off while the pump moves, so no swipe can
// be counted until pumpAnimDone turns it on.
void Step9_Marshlet::checkHitArr1() {
    h1 = h2 = h3 = false;
    playEffects(C.stopArrow);
    to(N.hitArw, N.blank);
    part(N.pumpAnimMc_mc).gotoAndPlay(2);
    ++pumpCnt;
    const StepName* const stages[] = {&N.n1st_Ani, &N.n2nd_Ani, &N.n3rd_Ani};
    // pumpCnt is already raised, so the first swipe reads stages[0] and the third stages[2]; the
    // range test keeps the index inside the three entries.
    if (pumpCnt >= 1 && pumpCnt <= 3) playFrom(N.sliderMc, *stages[pumpCnt - 1]);
}

// After swipes 1 and 2 the arrow returns for another; after the third, pumpCnt is 3 and the end
// wait begins.
void Step9_Marshlet::pumpAnimDone() {
    part(N.pumpAnimMc_mc).gotoAndPlay(1);
    if (pumpCnt < 3) {
        isLine = true;
        playFrom(N.hitArw, 1);
        playEffects(C.arrow);
        return;
    }
    startEndWait();
}

}  // namespace activities::level7
