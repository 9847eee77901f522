// The shelves-and-tools scene: its engine data, its start, the top bar's
// toggles, the per-frame timers, the fly-backs and the hand-off.

#include "activities/level6/step7_marshlet.hpp"

#include <algorithm>

#include "activities/level6/level6_sounds.hpp"
#include "level/level_controller.hpp"
#include "activities/level6/level6_controller.hpp"
#include "platform/runtime.hpp"
#include "shell/swc_class.hpp"

namespace activities::level6 {

using platform::Clip;
using S = audio::SoundController_Level6;

namespace {

MoodStep is(std::vector<std::string> labels, std::string to, std::string key) {
    return {LabelTest::Is, std::move(labels), MoodMove::ToLabel, std::move(to), std::move(key), false};
}
MoodStep family(std::string part, MoodMove move, std::string key) {
    return {LabelTest::Contains, {std::move(part)}, move, "", std::move(key), false};
}

// While Pomsy waits for the shopping or the tools she skips "watch": the
// first row that matches wins, so hers goes before the usual ladder.
const MoodLadder& busyImpatience() {
    static const MoodLadder ladder = joined({is({"normal"}, "tense", "tense")}, heroineLaterImpatience());
    return ladder;
}

// A missed drop while she waits: one step up, never down.
const MoodLadder& missedDropLadder() {
    static const MoodLadder ladder{
        is({"normal"}, "tense", "tense"),
        is({"tense"}, "sobbing", "sob"),
        family("ExpNormal", MoodMove::NextFrame, "tense"),
        family("ExpTense", MoodMove::NextFrame, "sob"),
    };
    return ladder;
}

ChannelSetup pomsyChannel() {
    // A wrong drop leaves her calm: the level's own fly-back reacts
    // (missedDropReaction).
    return heroineChannel(busyImpatience(), {{"", S::SOUND_SOB, {"sobbing", "ExpSobbing"}},
                                             {"", S::SOUND_WATCH, {"watch"}},
                                             {"", S::SOUND_LAUGH, {"laugh"}},
                                             {"", S::SOUND_CLAP, {"clap"}},
                                             {"", S::SOUND_TENSED, {"tense", "ExpTense"}}});
}

}  // namespace

StepParams Step7_Marshlet::stepParams() {
    StepParams p;
    // The fly-back gate and the top bar come before the input gate.
    p.gate = GateHolds::Picks;
    p.startDelay = 5;
    p.wrongDropKey = "tween";
    // The level-complete screen saves; its picture shows the coins on top.
    p.levelUpSaves = false;
    p.levelUpScore = LevelUpScore::CounterOnTop;
    p.levelUpSound = S::SOUND_LEVEL_UP;
    p.selectionSound = S::SOUND_SELECTION;
    // hand1 guides by its labels; there is no numbered hand.
    p.guidingHand = "";
    p.characterProxies = {"DPomsy"};
    p.offAtStart = {"hitDropTrolly", "hitPomsy1Place"};
    return p;
}

const std::vector<std::string>& Step7_Marshlet::tools() {
    static const std::vector<std::string> kTools{"pumpMc", "woodenMc", "nutBoltMc", "drillMachineMc",
                                                 "hammerMc", "drillMc", "pipeMc"};
    return kTools;
}

bool Step7_Marshlet::isTool(const std::string& name) {
    const auto& t = tools();
    return std::find(t.begin(), t.end(), name) != t.end();
}

Step7_Marshlet::Step7_Marshlet() : ActivityStep(stepParams()), H(addChannel(pomsyChannel())) {
    setSoundCues(soundCueTable());
    useNames(N);
    useCueKeys(C);
    happyEndings = {{{"pomsy1"}, "happy", [this] { finish(); }}};
    sparklesAnimArr = {"sparkle1", "sparkle2", "sparkle3"};
    buildTapCases();
    buildDropCases();
}

level::Level6Board* Step7_Marshlet::level6() const { return static_cast<level::Level6Board*>(board()); }

// --- start ---------------------------------------------------------------------------

void Step7_Marshlet::setScreen() {
    H.wish(N.shopping);
    shelf1Activity = true;
    for (const auto& slot : shelfSlots()) part(slot).alpha = 0;
    to(N.pomsy1, N.blank);
    off(N.pomsy1);
    off(N.lightFocus);
    off(N.productList);
    to(N.productList, N.blank);
    to(N.pomsy, N.blank);
    on(N.pomsy);
    for (const auto& t : tools()) off(t);
    for (const StepName& o : {N.nailingMc, N.wrong1, N.wrong2, N.wrong3}) off(o);
}

void Step7_Marshlet::setUpScene() {
    if (level::LevelBoard* b = board()) b->isLevelUp = false;
    positiveExpArr = {"laugh", "clap", "thumbsUp"};
    setFigure(H, N.pomsy);
    allowPicks();
}

void Step7_Marshlet::decideFirstAction() {
    to(N.pomsy, N.comeInGarg);
    playEffects(C.pomsyAppear);
    holdPicks();
}

const MoodLadder& Step7_Marshlet::impatienceFor(const std::string& demand) {
    const Step7Names& names = namesOf<Step7Names>();
    return demand == names.shopping || demand == names.shelfPick ? busyImpatience() : heroineLaterImpatience();
}

void Step7_Marshlet::actHintH() {
    H.startWaiting();
    if (level::Level6Board* b = level6(); b && (H.is(N.pickMeFrTrolly) || H.is(N.shelfPick)))
        if (Clip* wood = partIf(N.bubbleH_hint_wood)) wood->gotoAndStop(b->currentColor);
    if (H.is(N.pickMeFrTrolly)) hand1Position(N.pomsyLbl);
}

// --- the engine's hooks ------------------------------------------------------------------

void Step7_Marshlet::storyTimers() {
    shakeTimers();
    if (shopCnt >= 13) endOfShelving();
    if (startS2Anim) {
        ++startS2Cnt;
        if (startS2Cnt == 1) ask(H, N.shelfPick, {.at = kBubbleAt, .impatience = &busyImpatience()});
    }
}

bool Step7_Marshlet::panelButton(const std::string& name) {
    // The drop-down's toggles are plain clips: the step serves them.
    const bool music = name == N.s1 || name == N.s2;
    const bool effects = name == N.s3 || name == N.s4;
    if (!music && !effects) return false;
    const bool mute = name == N.s1 || name == N.s3;
    level::LevelController* level = controller();
    level::LevelBoard* b = board();
    if (music) {
        to(N.BtnSetting_inbtns_musicBnEffects, mute ? 2 : 1);
        if (auto* s = sounds()) s->setMusicVolume(mute ? 0 : 70);
        if (b) b->musicOff = mute;
        if (level) level->setMusicF(mute);
    } else {
        to(N.BtnSetting_inbtns_soundBnEffects, mute ? 2 : 1);
        if (auto* s = sounds()) s->setSoundVolume(mute ? 0 : 80);
        if (b) b->soundOff = mute;
        if (level) level->setSoundF(mute);
    }
    return true;
}

void Step7_Marshlet::beforeHome() {
    if (shell::SWCClass* h = host()) h->gameData.isReturnL6 = true;
}

void Step7_Marshlet::removeListeners() {
    ActivityStep::removeListeners();
    stopShake();
}

void Step7_Marshlet::removePopup() {
    if (labelOf(N.duckHomeOptions) == N.selectOptions) playFrom(N.duckHomeOptions, N.goBack);
}

// --- missed drops -------------------------------------------------------------------------

void Step7_Marshlet::missedDrop() {
    // While she waits with her bubble up: one step up her ladder.
    Clip* figure = H.figureClip();
    if (H.isCalm() || !figure || !live(H)) return;
    if (const MoodStep* step = findMoodStep(missedDropLadder(), figure->currentLabel()))
        playEffects(takeMoodStep(*figure, *step, H.figureKeyName()));
    H.restartWait();
}

void Step7_Marshlet::undoPick() {
    // A tool or a refused object lands: the trolley's drop place and its
    // pointer go; a shopping item lands: the slots stop glowing.
    Clip* proxy = carried();
    const std::string label = proxy ? proxy->currentLabel() : "";
    const bool loose = proxy && proxy->name == N.dragMc;
    if (loose && (isTool(label) || label.find("wrong") != std::string::npos)) {
        off(N.hitDropTrolly);
        hand1Position(N.blank);
    } else {
        clearGhosts();
    }
}

// --- the end ---------------------------------------------------------------------------------

void Step7_Marshlet::goWithTrollyDone() {
    if (handedOn()) return;
    H.calm();
    hand1Position(N.blank);
    to(N.bubbleH, 1);
    holdPicks();
    finish();
}

}  // namespace activities::level6
