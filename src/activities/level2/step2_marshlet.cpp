// The duck bath's scene, its engine data and the hooks the engine calls.

#include "activities/level2/step2_marshlet.hpp"

#include "activities/level2/step2_moods.hpp"
#include "activities/level2/level2_sounds.hpp"
#include "level/level_controller.hpp"
#include "activities/level2/level2_controller.hpp"
#include "platform/runtime.hpp"

namespace activities::level2 {

using S = audio::SoundController_Level2;

StepParams Step2_Marshlet::stepParams() {
    StepParams p;
    p.impatiencePeriod = 60;
    p.parkedX = -3000;
    // No save and no silence first: the level-complete screen pays and
    // saves, and the laugh sounds on until the level takes the step down.
    p.levelUpSaves = false;
    p.levelUpStopsEffects = false;
    p.selectionSound = S::SOUND_SELECTION;
    // Both ducks stay on the finger until they land on the dance floor.
    p.characterProxies = {"DbothDucks"};
    return p;
}

namespace {

// The heroine's impatience runs from her hint (Step2_Marshlet::PomsyReaction),
// not from a bubble, and her mood sounds are cleaned up by the step itself;
// both channels stay calm at a wrong drop (the ducks are never dropped wrong).
ChannelSetup pomsyChannel() {
    return {.id = "H",
            .bubble = "hint"};
}

ChannelSetup ducksChannel() {
    return {.id = "P",
            .bubble = "bubbleP",
            .impatience = &duckImpatience()};
}

}  // namespace

Step2_Marshlet::Step2_Marshlet()
    : ActivityStep(stepParams()), H(addChannel(pomsyChannel())), P(addChannel(ducksChannel())) {
    setSoundCues(soundCueTable());
    useNames(N);
    useCueKeys(C);
    happyEndings = {{{"pomsy1"}, "endLaugh", [this] { finish(); }}};
    buildTapCases();
    buildDropCases();
    // Presses count from the first frame.
    allowPicks();
}

level::Level2Board& Step2_Marshlet::statics() const {
    return runtime()->classes().shared<level::Level2Board>();
}

void Step2_Marshlet::constructed() {
    ActivityStep::constructed();
    // Before the engine's own frame handler, which init adds: the mood
    // sounds are cleaned up before anything else of the frame, pause or not.
    if (platform::Runtime* rt = runtime()) rt->addEnterFrame(this, &Step2_Marshlet::stopLoopSoundsFirst);
}

void Step2_Marshlet::init() {
    // The hand-off of an earlier play is behind this one.
    if (level::LevelBoard* b = board()) b->isLevelUp = false;
    ActivityStep::init();
}

void Step2_Marshlet::removeListeners() {
    if (platform::Runtime* rt = runtime()) rt->removeEnterFrame(this, &Step2_Marshlet::stopLoopSoundsFirst);
    ActivityStep::removeListeners();
}

// --- the opening scene ------------------------------------------------------------------

void Step2_Marshlet::setScreen() {
    // Every play starts with the mother muddy.
    statics().showMud = true;
    setFigure(H, N.pomsy1);
    for (const StepName& unused : {N.bubbles, N.hitDance}) {
        hide(unused);
        off(unused);
    }
    for (const StepName& figure : {N.MDuck1, N.MDuck2, N.MDuck3, N.duck1, N.duck2, N.pomsy1}) to(figure, N.blank);
    to(N.bathTub_elephShower_elephShowerOne, 1);
    to(N.pomsy1, N.comeinwithduck);
    playEffects(C.duckentry);
}

// --- the engine's hooks -------------------------------------------------------------------

void Step2_Marshlet::storyTimers() {
    laughTimer();
    hintDelay();
    if (pomsyHintCalled) PomsyReaction();
}

void Step2_Marshlet::laughTimer() {
    // The mother has come out of the dustbin wearing its lid: a short look,
    // then everybody laughs.
    if (!isLaughDuck) return;
    if (++isLaughDuckCnt < kLaughDelay) return;
    isLaughDuck = false;
    isLaughDuckCnt = 0;
    to(N.duck2, N.laughLeft);
    playEffects(C.laugh);
    playEffects(C.duckfunny);
    to(N.pomsy1, N.momlaugh);
    to(N.dustbin, N.duckNormalCap);
}

bool Step2_Marshlet::optionPanelOpen() const {
    platform::Clip* panel = partIf(N.MusicOptns);
    return panel && panel->currentLabel() == N.opts;
}

bool Step2_Marshlet::panelButton(const std::string& name) {
    if (name != N.musicPopUpClose) return false;
    removeMusicPopup();
    playSound(S::SOUND_SELECTION);
    return true;
}

// --- mood sounds --------------------------------------------------------------------------

void Step2_Marshlet::stopLoopSoundsFirst() {
    stopPomsyLoopSounds();
    stopPetLoopSounds();
}

void Step2_Marshlet::stopPomsyLoopSounds() {
    platform::Clip* pomsy = H.figureClip();
    if (!pomsy) return;
    const std::string label = pomsy->currentLabel();
    auto has = [&label](const char* part) { return label.find(part) != std::string::npos; };
    if (!has("sobbing") && !has("ExpSobbing")) stopSound(S::SOUND_SOB);
    if (!has("watch")) stopSound(S::SOUND_WATCH);
    if (!has("tense") && !has("ExpTense") && label != N.headinHat) stopSound(S::SOUND_TENSED);
}

void Step2_Marshlet::stopPetLoopSounds() {
    if (carried()) {
        stopSound(S::SOUND_DUCK_CRY);
        stopSound(S::SOUND_DUCKLING_CRY);
    }
    platform::Clip* pet = P.figureClip();
    if (!pet) return;
    // The mother cries as she climbs out of the dustbin, whatever the
    // duckling shows.
    const std::string bin = labelOf(N.dustbin);
    if (bin == N.duckComeOut || bin == N.duckNormalCap) return;
    if (pet->currentLabel().find("ExpQuack") == std::string::npos) {
        stopSound(S::SOUND_DUCK_CRY);
        stopSound(S::SOUND_DUCKLING_CRY);
    }
}

}  // namespace activities::level2
