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

namespace {

const char* const kNails[] = {"n11", "n12", "n13", "n14"};
// The order a nail tries the ghosts in.
const char* const kNailGhosts[] = {"aN1", "aN2", "aN3", "aN4"};
const char* const kPlanks[] = {"wood1Mc", "wood2Mc"};

}  // namespace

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
    allowPicks();
    buildCases();
}

// --- start ----------------------------------------------------------------------------

void Step9_Marshlet::setScreen() {
    // Building a mini-game counts it: the new count is the game to play.
    game_ = ++board7_.activityDoneCnt;
    if (game_ == 1) {
        off("drillMc");
        to("drillMachineAnim", "blank");
    }
}

void Step9_Marshlet::setUpScene() {
    board7_.starFlag = false;
    if (game_ == 1) {
        gotoAndStop(1);
    } else if (game_ == 2) {
        gotoAndStop(2);
        for (const char* g : kNailGhosts) {
            hide(g);
            off(g);
        }
        for (const char* w : kPlanks) off(w);
        // The nails wait for the planks to be in.
        for (const char* n : kNails) off(n);
        hide("hammerMc");
        off("gluGunMc");
        off("hammerMc");
    } else {
        gotoAndStop(3);
        off("pumpMc");
        hide("pumpAnimMc");
        playEffects("stopArrow");
        to("hitArw", "blank");
    }
    off("hitHolePlace");
    off("hitPadBoxPlace");
    off("hitPumpPlace");
}

void Step9_Marshlet::decideFirstAction() {
    holdPicks();
    loopCntH = 0;
    isCan = true;
    // The wait counts already in the frame the start count ends in.
    toolWaitTick();
}

// --- waits and pulse ---------------------------------------------------------------------

void Step9_Marshlet::storyTimers() {
    if (isGlow) setGlow();
    toolWaitTick();
    if (isNail && ++loopCntH >= kWait) {
        loopCntH = 0;
        isNail = false;
        isGlow = true;
        allowPicks();
        off("hammerMc");
        activatedNailStuff();
    }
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

void Step9_Marshlet::toolWaitTick() {
    if (!isCan || ++loopCntH < kWait) return;
    loopCntH = 0;
    isCan = false;
    allowPicks();
    isGlow = true;
    isGlowMachine = true;
    if (game_ == 1) on("drillMc");
    else if (game_ == 2) on(strCheck == N.hamerAct ? "hammerMc" : "gluGunMc");
    else on("pumpMc");
}

void Step9_Marshlet::startToolWait() {
    loopCntH = 0;
    isCan = true;
}

void Step9_Marshlet::startEndWait() {
    holdPicks();
    loopCntH = 0;
    isCan1 = true;
}

std::vector<std::string> Step9_Marshlet::glowTargets() const {
    std::vector<std::string> t;
    if (isGlowMachine) t.push_back("iconMc");
    if (isGlowWoods) t.insert(t.end(), std::begin(kPlanks), std::end(kPlanks));
    if (isGlowNail) t.insert(t.end(), std::begin(kNails), std::end(kNails));
    if (isGlowPump) t.push_back("pumpAnimMc");
    return t;
}

void Step9_Marshlet::setGlow() {
    const GlowPulse::Frame f = glow.step();
    // It sounds with empty hands, or with the pump in them in the pump game.
    Clip* c = carried();
    if (f.sound && (!c || (game_ == 3 && c->currentLabel() == N.pumpMc))) playEffects("glow");
    if (!f.filter) return;
    for (const auto& name : glowTargets())
        if (Clip* t = partIf(name)) t->filters = {*f.filter};
}

void Step9_Marshlet::clearGlow(const std::string& instance) {
    if (Clip* c = partIf(instance)) c->filters.clear();
}

// --- picks and drops -----------------------------------------------------------------------

bool Step9_Marshlet::handAt(const std::string& label) const {
    Clip* h = partIf("hand1");
    return h && h->currentLabel() == label;
}

bool Step9_Marshlet::inside(const std::string& instance) const {
    Clip* c = partIf(instance);
    platform::Runtime* rt = runtime();
    return c && rt && c->hitTestPoint(rt->pointer().position());
}

bool Step9_Marshlet::ghostFree(const std::string& ghost) const {
    Clip* c = partIf(ghost);
    return c && c->alpha < 1;
}

void Step9_Marshlet::buildCases() {
    auto dragTo = [this](const char* label) {
        return [this, label] { to("dragMc", label); };
    };
    auto toolPick = [this](const char* tool) {
        return [this, tool] {
            playEffects("click");
            to(tool, "blank");
            to("dragMc", tool);
        };
    };
    auto offIcon = [this] {
        isGlow = false;
        clearGlow("iconMc");
    };
    tapCases.push_back({.on = "drillMc", .proxy = "dragMc", .then = [=, this] {
                            toolPick("drillMc")();
                            on("hitHolePlace");
                            hand1Position("holeLbl");
                            offIcon();
                        }});
    tapCases.push_back({.on = "gluGunMc", .when = [this] { return part("woodenBox").currentFrame() == 1; },
                        .proxy = "dragMc", .then = [=, this] {
                            toolPick("gluGunMc")();
                            on("hitPadBoxPlace");
                            hand1Position("padBoxLbl");
                            offIcon();
                        }});
    tapCases.push_back({.on = "hammerMc", .proxy = "dragMc", .then = [=, this] {
                            toolPick("hammerMc")();
                            on("hitPadBoxPlace");
                            hand1Position("padBoxLbl");
                            offIcon();
                        }});
    tapCases.push_back({.on = "pumpMc", .proxy = "dragMc", .then = [=, this] {
                            toolPick("pumpMc")();
                            clearGlow("iconMc");
                            isGlowMachine = false;
                            isGlowPump = true;
                            show("pumpAnimMc");
                            part("pumpAnimMc").alpha = 0.5;
                            on("hitPumpPlace");
                        }});
    for (const char* plank : kPlanks) {
        tapCases.push_back({.on = plank, .when = [this] { return part("woodenBox").currentFrame() > 1; },
                            .proxy = "dragMc", .then = [=, this] {
                                playEffects("click");
                                dragTo(plank)();
                                hide(plank);
                                playEffects("stopGlow");
                                isGlow = false;
                                for (const char* w : kPlanks) {
                                    clearGlow(w);
                                    off(w);
                                }
                                Clip& box = part("woodenBox");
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
    for (const char* nail : kNails) {
        tapCases.push_back({.on = nail, .when = [this] { return labelOf("woodenBox") == N.withHammer; },
                            .proxy = "dragMc", .then = [=, this] {
                                playEffects("click");
                                hide(nail);
                                dragTo("n1")();
                                playEffects("pick");
                                playEffects("stopGlow");
                                for (const char* n : kNails) clearGlow(n);
                                isGlowNail = false;
                                for (const char* g : kNailGhosts) {
                                    Clip& ghost = part(g);
                                    if (!ghost.visible) {
                                        ghost.visible = true;
                                        ghost.alpha = 0.3;
                                    }
                                }
                            }});
    }

    auto carriedIs = [this](const char* label) {
        return [this, label] { return carried() && carried()->currentLabel() == label; };
    };
    auto toolDrop = [this](const char* area) {
        off(area);
        hand1Position("blank");
        holdPicks();
    };
    dropCases.push_back({.proxies = {"dragMc"},
                         .when = [=, this] { return carriedIs("drillMc")() && handAt("holeLbl"); },
                         .area = "hitHolePlace", .then = [=, this] {
                             toolDrop("hitHolePlace");
                             playFrom("drillMachineAnim", 1);
                         }});
    for (const char* tool : {"gluGunMc", "hammerMc"}) {
        dropCases.push_back({.proxies = {"dragMc"},
                             .when = [=, this] { return carriedIs(tool)() && handAt("padBoxLbl"); },
                             .area = "hitPadBoxPlace", .then = [=, this] {
                                 toolDrop("hitPadBoxPlace");
                                 off(tool);
                                 show(tool);
                                 to(tool, 2);
                             }});
    }
    for (const char* plank : kPlanks) {
        for (const char* ghost : {"hitWood1", "hitWood2"}) {
            dropCases.push_back({.proxies = {"dragMc"},
                                 .when = [=, this] {
                                     return carriedIs(plank)() && ghostFree(std::string("woodenBox/") + ghost);
                                 },
                                 .area = std::string("woodenBox/") + ghost,
                                 .then = [=, this] { placePlank(ghost); }});
        }
    }
    dropCases.push_back({.proxies = {"dragMc"}, .when = carriedIs("pumpMc"), .area = "hitPumpPlace",
                         .then = [this] {
                             off("hitPumpPlace");
                             hand1Position("blank");
                             isGlow = false;
                             clearGlow("pumpAnimMc");
                             isGlowPump = false;
                             show("pumpAnimMc");
                             part("pumpAnimMc").alpha = 1;
                             isLine = true;
                             playFrom("hitArw", 1);
                             playEffects("arrow");
                         }});
    for (const char* ghost : kNailGhosts) {
        dropCases.push_back({.proxies = {"dragMc"},
                             .when = [=, this] { return carriedIs("n1")() && ghostFree(ghost); },
                             .area = ghost, .then = [=, this] { placeNail(ghost); }});
    }
}

void Step9_Marshlet::placePlank(const std::string& ghost) {
    playEffects("placed");
    Clip& g = part("woodenBox/" + ghost);
    g.mouseEnabled = false;
    g.alpha = 1;
    woodItemArray1.erase(std::remove(woodItemArray1.begin(), woodItemArray1.end(), ghost), woodItemArray1.end());
    hand1Position("blank");
    isGlow = false;
    for (const char* other : {"hitWood1", "hitWood2"}) {
        Clip& o = part(std::string("woodenBox/") + other);
        if (o.alpha < 1) o.visible = false;
    }
    activatedWoodStuff();
}

void Step9_Marshlet::placeNail(const std::string& ghost) {
    playEffects("placed");
    Clip& g = part(ghost);
    g.alpha = 1;
    g.visible = true;
    checkGlow();
}

// --- the plank-and-nail game ----------------------------------------------------------------

void Step9_Marshlet::gluGunMcAnimDone() {
    off("gluGunMc");
    show("gluGunMc");
    to("gluGunMc", 1);
    to("woodenBox", "woodsLbl");
    for (const char* ghost : {"woodenBox/hitWood1", "woodenBox/hitWood2"}) {
        hide(ghost);
        off(ghost);
        part(ghost).alpha = 0.3;
    }
    woodItemArray1 = {"hitWood1", "hitWood2"};
    allowPicks();
    activatedWoodStuff();
}

void Step9_Marshlet::activatedWoodStuff() {
    if (!woodItemArray1.empty()) {
        isGlow = true;
        isGlowMachine = false;
        isGlowWoods = true;
        // A placed plank stays hidden; only the one in hand's twin comes back.
        for (const char* w : kPlanks)
            if (part(w).visible) on(w);
        return;
    }
    isGlowWoods = false;
    to("woodenBox", "withHammer");
    strCheck = "nailAct";
    hide("gluGunMc");
    show("hammerMc");
    off("woodenBox");
    holdPicks();
    loopCntH = 0;
    isNail = true;
}

void Step9_Marshlet::activatedNailStuff() {
    off("woodenBox");
    isGlowNail = true;
    for (const char* n : kNails) on(n);
}

void Step9_Marshlet::checkGlow() {
    ++nailCnt;
    for (const char* g : kNailGhosts) {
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
    hide("gluGunMc");
    show("hammerMc");
    off("woodenBox");
    holdPicks();
    startToolWait();
}

void Step9_Marshlet::hammerAnimDone() {
    off("hammerMc");
    show("hammerMc");
    to("hammerMc", 1);
    to("woodenBox", "withHammer");
    startEndWait();
}

// --- the drill game ---------------------------------------------------------------------------

void Step9_Marshlet::drillMachineAnimDone() {
    to("drillMachineAnim", "blank");
    off("drillMc");
    show("drillMc");
    to("drillMc", 1);
    to("tubeMc", 2);
    startEndWait();
}

// --- the pump game ------------------------------------------------------------------------------

void Step9_Marshlet::onMove(platform::Event& e) {
    if (!isLine || !e.buttonDown) return;
    checkHits({e.stageX, e.stageY});
}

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

void Step9_Marshlet::onUp(platform::Event&) {
    if (!isLine && checkArrHit && h1 && h2 && h3) {
        checkArrHit = false;
        checkHitArr1();
        return;
    }
    h1 = h2 = h3 = false;
}

void Step9_Marshlet::checkHitArr1() {
    h1 = h2 = h3 = false;
    playEffects("stopArrow");
    to("hitArw", "blank");
    part("pumpAnimMc/mc").gotoAndPlay(2);
    ++pumpCnt;
    static const char* const kStages[] = {"1st_Ani", "2nd_Ani", "3rd_Ani"};
    if (pumpCnt >= 1 && pumpCnt <= 3) playFrom("sliderMc", kStages[pumpCnt - 1]);
}

void Step9_Marshlet::pumpAnimDone() {
    part("pumpAnimMc/mc").gotoAndPlay(1);
    if (pumpCnt < 3) {
        isLine = true;
        playFrom("hitArw", 1);
        playEffects("arrow");
        return;
    }
    startEndWait();
}

}  // namespace activities::level7
