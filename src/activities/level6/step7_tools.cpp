// The tools: the trolley comes back, the child collects seven tools into it
// (the wooden board only once its wood is chosen), wrong objects are
// refused, and at the end Pomsy is carried to her place beside the trolley.

#include "activities/level6/step7_marshlet.hpp"
#include "activities/level6/level6_sounds.hpp"
#include "activities/level6/level6_controller.hpp"
#include "platform/runtime.hpp"
#include "shell/swc_class.hpp"

namespace activities::level6 {

using platform::Clip;
using S = audio::SoundController_Level6;

namespace {

const char* const kOthers[] = {"nailingMc", "wrong1", "wrong2", "wrong3"};

}  // namespace

bool Step7_Marshlet::panelClosed() const {
    const std::string l = labelOf("duckHomeOptions");
    return l == N.start || l == N.end;
}

void Step7_Marshlet::restartShakeClock() {
    iconFlag = true;
    isRepeat = true;
}

void Step7_Marshlet::looseObjectsTakeTaps(bool take, bool boardToo) {
    for (const auto& t : tools())
        if (boardToo || t != N.woodenMc) take ? on(t) : off(t);
    for (const char* o : kOthers) take ? on(o) : off(o);
}

// --- the trolley comes back ---------------------------------------------------------------

void Step7_Marshlet::trollyComeInAnim() {
    to("trollyMc", 2);
    playFrom("trollyMc/mc1", 2);
    isFirst = true;
    shelf1Activity = false;
    shelf2Activity = true;
    startS2Anim = true;
    startS2Cnt = 0;
    // Pomsy is ready for the tools; the first time, the scene opens up.
    to("pomsy", "normal");
    H.startWaiting();
    if (isFirst) {
        isFirst = false;
        allowPicks();
        looseObjectsTakeTaps(true, true);
    }
    // The trolley comes back empty.
    for (const auto& t : tools()) hide("trollyMc/mc1/" + t);
    iconFlag = true;
    tiltArr11 = tools();
    tiltArr1 = tiltArr11;
}

// --- picks -----------------------------------------------------------------------------------

void Step7_Marshlet::pickLoose() {
    isRepeat = false;
    shakeCnt2 = 0;
    platform::Node* home = takenFrom();
    if (home) home->visible = false;
    to("dragMc", pressedName());
    if (pressedName() == N.woodenMc)
        if (level::Level6Board* b = level6()) to("dragMc/wood", b->woodColor);
    if (isTool(pressedName())) {
        on("hitDropTrolly");
        hand1Position("trollyDropLbl");
        iconFlag = false;
        H.resumeWaiting();
    } else if (pressedName().find("wrong") != std::string::npos) {
        // Refused at once: it flies back as it was taken.
        wrongObjectTalkngDone();
        flyBackQuietly();
    }
}

void Step7_Marshlet::wrongObjectTalkngDone() {
    stopSound(S::SOUND_CLAP);
    stopSound(S::SOUND_LAUGH);
    holdPicks();
    ++wrngTalkCnt;
    if (wrngTalkCnt == 1) {
        wrngTalkCnt = 0;
        to("pomsy", "noSay");
    }
}

void Step7_Marshlet::wrongReactionDone() {
    allowPicks();
    H.restartWait();
    if (shelf2Activity && panelClosed()) restartShakeClock();
    if (Clip* figure = H.figureClip()) figure->gotoAndStop("normal");
}

// --- the wooden board and its panel ------------------------------------------------------------

void Step7_Marshlet::tapBoard() {
    to("hand1", 1);
    const std::string panel = labelOf("duckHomeOptions");
    if (panel == N.end) {
        attachDragObject({.on = "woodenMc", .proxy = "dragMc", .then = [this] { pickLoose(); }});
    } else if (panel == N.start) {
        playFrom("duckHomeOptions", 2);
        iconFlag = false;
        isRepeat = false;
        looseObjectsTakeTaps(false, false);
        for (int i = 1; i <= 6; ++i) to("duckHomeOptions/subPanel/wood" + std::to_string(i), i);
    }
}

void Step7_Marshlet::chooseWood(const std::string& key) {
    if (labelOf("duckHomeOptions") != N.selectOptions) return;
    to("woodenMc", key);
    if (level::Level6Board* b = level6()) b->woodColor = key;
    isSelected = true;
    playFrom("duckHomeOptions", "goBack");
}

void Step7_Marshlet::updateData() {
    Clip& star = part("starSparkle");
    star.x = 377;
    star.y = 187;
    bringToFront(&star);
    star.gotoAndPlay(2);
    playEffects("starSparkle");
    restartShakeClock();
    looseObjectsTakeTaps(true, false);
    const std::string chosen = labelOf("woodenMc");
    level::Level6Board* b = level6();
    if (b) b->currentColor = chosen;
    if (live(H))
        if (Clip* wood = partIf("bubbleH/hint/wood")) wood->gotoAndStop(chosen);
    // The level saves nothing here; the host carries the wood to later levels.
    if (shell::SWCClass* h = host()) h->currentWoodColor = chosen;
}

// --- a tool into the trolley ---------------------------------------------------------------------

void Step7_Marshlet::dropTool() {
    const std::string tool = labelOf("dragMc");
    level::Level6Board* b = level6();
    if (b) b->productName = tool;
    const std::string entry = "productList/" + tool;
    showSparkles(part(entry));
    closeBubble(H, true);
    off("hitDropTrolly");
    returnNowhere();
    ++productCount;
    if (productCount < 7) {
        giveExpressions();
    } else {
        for (const char* o : {"wrong1", "wrong2", "wrong3"}) off(o);
        iconFlag = false;
        holdPicks();
        to("pomsy", "hurray");
        taskUpOn1 = true;
        startS2Anim = false;
        startS2Cnt = 0;
    }
    hand1Position("blank");
    to(entry, 2);
    show("trollyMc/mc1/" + tool);
    if (tool == N.woodenMc && b) {
        to("trollyMc/mc1/woodenMc", b->woodColor);
        to("productList/woodenMc/wood", b->currentColor);
    }
    playEffects("rightClick");
    std::erase(tiltArr11, tool);
    tiltArr1 = tiltArr11;
}

// --- the cheer and the last demand -----------------------------------------------------------------

void Step7_Marshlet::afterHurray() {
    to("pomsy", "laugh");
    playFrom("productList", "2nd_Ani");
}

void Step7_Marshlet::iconZoomDone() {
    to("productList", "blank");
    allowPicks();
}

void Step7_Marshlet::afterTaskUp2() {
    ask(H, N.pickMeFrTrolly, {.at = kBubbleAt, .calmUntilLive = true, .impatience = &heroineLaterImpatience()});
}

void Step7_Marshlet::carryPomsy() {
    Clip& proxy = part("DPomsy");
    proxy.gotoAndStop(1);
    carryAtPointer(proxy);
    to("pomsy", "blank");
    off("pomsy");
    to("bubbleH", 1);
    H.calm();
    hand1Position("pomsy1Lbl");
    on("hitPomsy1Place");
}

void Step7_Marshlet::checkAct() {
    off("hitPomsy1Place");
    hand1Position("blank");
    setFigure(H, "pomsy1");
    on("pomsy1");
    holdPicks();
    hide("trollyMc");
    playEffects("endlaugh");
    to("pomsy1", "happy");
    beginHappyPause();
}

}  // namespace activities::level6
