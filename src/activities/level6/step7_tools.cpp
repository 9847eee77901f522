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


// Closed means either not yet opened (start) or finished with (end). At other labels the callers
// leave the shake clock alone.
bool Step7_Marshlet::panelClosed() const {
    const std::string l = labelOf(N.duckHomeOptions);
    return l == N.start || l == N.end;
}

// shakeTimers reads both flags: with its counters at 0, the 10th call resets iconCnt and the 40th
// draws a tool, so isRepeat delays the count of 30 by 10.
void Step7_Marshlet::restartShakeClock() {
    iconFlag = true;
    isRepeat = true;
}

void Step7_Marshlet::looseObjectsTakeTaps(bool take, bool boardToo) {
    // Without boardToo the board is skipped, not switched off, so it keeps the state it had.
    for (const auto& t : tools())
        if (boardToo || t != N.woodenMc) take ? on(t) : off(t);
    for (const StepName& o : N.looseOthers) take ? on(o) : off(o);
}

// --- the trolley comes back ---------------------------------------------------------------

void Step7_Marshlet::trollyComeInAnim() {
    to(N.trollyMc, 2);
    playFrom(N.trollyMc_mc1, 2);
    isFirst = true;
    shelf1Activity = false;
    shelf2Activity = true;
    startS2Anim = true;
    startS2Cnt = 0;
    // Pomsy is ready for the tools; the first time, the scene opens up.
    to(N.pomsy, N.normal);
    H.startWaiting();
    if (isFirst) {
        isFirst = false;
        allowPicks();
        looseObjectsTakeTaps(true, true);
    }
    // The trolley comes back empty.
    for (const auto& t : tools()) hide("trollyMc/mc1/" + t);
    iconFlag = true;
    // tiltArr11 holds the tools still outside and tiltArr1 is the round being drawn down;
    // shakeTimers refills the second from the first.
    tiltArr11 = tools();
    tiltArr1 = tiltArr11;
}

// --- picks -----------------------------------------------------------------------------------

void Step7_Marshlet::pickLoose() {
    // A running repeat count would set iconFlag again at 10 and could start a shake while the
    // object is in hand.
    isRepeat = false;
    shakeCnt2 = 0;
    platform::Node* home = takenFrom();
    if (home) home->visible = false;
    to(N.dragMc, pressedName());
    if (pressedName() == N.woodenMc)
        if (level::Level6Board* b = level6()) to(N.dragMc_wood, b->woodColor);
    if (isTool(pressedName())) {
        on(N.hitDropTrolly);
        hand1Position(N.trollyDropLbl);
        iconFlag = false;
        H.resumeWaiting();
    } else if (pressedName().find("wrong") != std::string::npos) {
        // Refused at once: it flies back as it was taken.
        wrongObjectTalkngDone();
        flyBackQuietly();
    }
}

// Called by pickLoose as the refusal begins, whatever the name says. wrongReactionDone is what
// allows picks again. The count goes 0, 1, 0, so each refusal sends Pomsy to noSay.
void Step7_Marshlet::wrongObjectTalkngDone() {
    stopSound(S::SOUND_CLAP);
    stopSound(S::SOUND_LAUGH);
    holdPicks();
    ++wrngTalkCnt;
    if (wrngTalkCnt == 1) {
        wrngTalkCnt = 0;
        to(N.pomsy, N.noSay);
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
    to(N.hand1, 1);
    const std::string panel = labelOf(N.duckHomeOptions);
    // Three cases: at end the board can be dragged, at start the panel opens, and at any other
    // label the tap does nothing more.
    if (panel == N.end) {
        attachDragObject({.on = "woodenMc", .proxy = "dragMc", .then = [this] { pickLoose(); }});
    } else if (panel == N.start) {
        playFrom(N.duckHomeOptions, 2);
        iconFlag = false;
        isRepeat = false;
        looseObjectsTakeTaps(false, false);
        for (int i = 1; i <= 6; ++i) to("duckHomeOptions/subPanel/wood" + std::to_string(i), i);
    }
}

void Step7_Marshlet::chooseWood(const std::string& key) {
    if (labelOf(N.duckHomeOptions) != N.selectOptions) return;
    to(N.woodenMc, key);
    if (level::Level6Board* b = level6()) b->woodColor = key;
    // Set before the panel plays on: its frame 4 script tests isSelected, and calls updateData or,
    // when it is false, sends the panel back to frame 1.
    isSelected = true;
    playFrom(N.duckHomeOptions, N.goBack);
}

void Step7_Marshlet::updateData() {
    Clip& star = part(N.starSparkle);
    star.x = 377;
    star.y = 187;
    bringToFront(&star);
    star.gotoAndPlay(2);
    playEffects(C.starSparkle);
    restartShakeClock();
    looseObjectsTakeTaps(true, false);
    const std::string chosen = labelOf(N.woodenMc);
    level::Level6Board* b = level6();
    // chooseWood set woodColor; currentColor follows only now, and the wood pictures read it when
    // their first frame runs.
    if (b) b->currentColor = chosen;
    if (live(H))
        if (Clip* wood = partIf(N.bubbleH_hint_wood)) wood->gotoAndStop(chosen);
    // The level saves nothing here; the host carries the wood to later levels.
    if (shell::SWCClass* h = host()) h->currentWoodColor = chosen;
}

// --- a tool into the trolley ---------------------------------------------------------------------

void Step7_Marshlet::dropTool() {
    // The label pickLoose gave dragMc names the tool, and with it the list entry and the copy in
    // the trolley.
    const std::string tool = labelOf(N.dragMc);
    level::Level6Board* b = level6();
    if (b) b->productName = tool;
    const std::string entry = "productList/" + tool;
    showSparkles(part(entry));
    closeBubble(H, true);
    off(N.hitDropTrolly);
    returnNowhere();
    ++productCount;
    // Tools one to six earn praise; the seventh ends the part, and taskUpOn1 leads afterExpression
    // to the last demand.
    if (productCount < 7) {
        giveExpressions();
    } else {
        for (const StepName& o : {N.wrong1, N.wrong2, N.wrong3}) off(o);
        iconFlag = false;
        holdPicks();
        to(N.pomsy, N.hurray);
        taskUpOn1 = true;
        startS2Anim = false;
        startS2Cnt = 0;
    }
    hand1Position(N.blank);
    to(entry, 2);
    show("trollyMc/mc1/" + tool);
    if (tool == N.woodenMc && b) {
        to(N.trollyMc_mc1_woodenMc, b->woodColor);
        to(N.productList_woodenMc_wood, b->currentColor);
    }
    playEffects(C.rightClick);
    // Dropping the tool from tiltArr11 first, then copying, starts a new round without it; tools
    // that rocked earlier in the old round may rock again.
    std::erase(tiltArr11, tool);
    tiltArr1 = tiltArr11;
}

// --- the cheer and the last demand -----------------------------------------------------------------

void Step7_Marshlet::afterHurray() {
    to(N.pomsy, N.laugh);
    playFrom(N.productList, N.n2nd_Ani);
}

// The check list's frame 7 calls this; it lifts the hold dropTool set at the seventh tool.
void Step7_Marshlet::iconZoomDone() {
    to(N.productList, N.blank);
    allowPicks();
}

void Step7_Marshlet::afterTaskUp2() {
    ask(H, N.pickMeFrTrolly, {.at = kBubbleAt, .calmUntilLive = true, .impatience = &heroineLaterImpatience()});
}

// DPomsy stands in for Pomsy at the pointer, while her own clip goes blank and takes no taps.
// checkAct switches the drop place off again.
void Step7_Marshlet::carryPomsy() {
    Clip& proxy = part(N.DPomsy);
    proxy.gotoAndStop(1);
    carryAtPointer(proxy);
    to(N.pomsy, N.blank);
    off(N.pomsy);
    to(N.bubbleH, 1);
    H.calm();
    hand1Position(N.pomsy1Lbl);
    on(N.hitPomsy1Place);
}

void Step7_Marshlet::checkAct() {
    off(N.hitPomsy1Place);
    hand1Position(N.blank);
    setFigure(H, N.pomsy1);
    on(N.pomsy1);
    holdPicks();
    hide(N.trollyMc);
    playEffects(C.endlaugh);
    to(N.pomsy1, N.happy);
    beginHappyPause();
}

}  // namespace activities::level6
