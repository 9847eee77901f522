// The step's per-frame work: the loop-sound clean-up, the pause, the start
// delay, the bubbles and the impatience.

#include "activities/engine/activity_step.hpp"

#include "audio/sound_catalogue.hpp"
#include "level/level_controller.hpp"
#include "platform/runtime.hpp"

namespace activities {

using platform::Clip;

namespace {

// The step has asked the level for the next activity in this frame (or is
// off the stage): the rest of the frame is the old step's, and it does
// nothing more of it.
bool leaving(const ActivityStep& step) {
    const platform::Runtime* rt = step.runtime();
    return step.removed() || (rt && rt->switchPending());
}

}  // namespace

void ActivityStep::onEnter() {
    if (!params_.loopSoundsAfterImpatience)
        for (auto& ch : channels_) stopLoopSounds(*ch);

    level::LevelBoard* b = board();
    if (b && b->Paused) {
        pausedFrame();
        return;
    }
    if (levelPop || optionPanelOpen()) return;

    updateScore();
    attachHand();
    storyTimers();
    if (!params_.startDelayAfterBubbles) startDelay();
    // A story's own timer may hand the step back to the level (a mini-game
    // asking for the next visit).
    if (leaving(*this)) return;

    if (carried()) {
        clipAt("bigHand").visible = false;
        showHand = false;
    }

    happyPause();
    // The hand-off has taken the step down: nothing of it is left to count.
    if (levelPop) return;

    for (auto& ch : channels_) bubbleDelay(*ch);
    for (auto& ch : channels_) impatience(*ch);
    if (leaving(*this)) return;
    if (params_.loopSoundsAfterImpatience)
        for (auto& ch : channels_) stopLoopSounds(*ch);
    timersAfterDemands();
    if (params_.startDelayAfterBubbles && !leaving(*this)) startDelay();
}

void ActivityStep::startDelay() {
    if (!canShow) return;
    ++orderWait;
    if (orderWait >= params_.startDelay) {
        decideFirstAction();
        orderWait = 0;
        canShow = false;
    }
}

void ActivityStep::pausedFrame() {
    // Clips play on under the pause screen; only the counters stand still.
    if (Clip* settings = clipAtIf("BtnSetting"); settings && params_.pauseClosesDropDown) settings->gotoAndStop(1);
    if (Clip* hand = clipAtIf("bigHand")) hand->x = kPausedHandX;
}

void ActivityStep::stopLoopSounds(DemandChannel& ch) {
    Clip* figure = ch.figureClip();
    if (!figure) return;
    const std::string label = figure->currentLabel();
    for (const auto& rule : ch.setup.loopSounds) {
        if (!rule.figureNameHas.empty() && figure->name.find(rule.figureNameHas) == std::string::npos) continue;
        bool keep = false;
        for (const auto& part : rule.keepWhile)
            if (label.find(part) != std::string::npos) keep = true;
        if (!keep) stopSound(rule.soundId);
    }
}

void ActivityStep::bubbleDelay(DemandChannel& ch) {
    if (!ch.showBubble) return;
    Clip* bubble = clipAtIf(ch.setup.bubble);
    // A bubble still showing an earlier demand holds the new one back.
    if (!bubble || bubble->currentFrame() != 1) return;
    ++ch.bubbleCnt;
    if (ch.bubbleCnt < params_.bubbleDelay) return;
    bubble->clip("hint").gotoAndStop(ch.nextAction);
    bubble->gotoAndPlay(2);
    ch.showBubble = false;
    ch.bubbleCnt = 0;
    bubbleShown(ch);
}

void ActivityStep::impatience(DemandChannel& ch) {
    if (ch.waitsForNothing || !ch.impatience) return;
    if (ch.setup.impatienceNeedsLive && !live(ch)) return;
    Clip* figure = ch.figureClip();
    if (!figure) return;
    if (ch.waitingTime >= params_.impatiencePeriod) {
        // A label outside the ladder stays as it is; the count restarts all the same.
        if (const MoodStep* step = findMoodStep(*ch.impatience, figure->currentLabel())) {
            playEffects(takeMoodStep(*figure, *step, ch.figureName));
            playSound(step->soundId);
        }
        ch.waitingTime = 0;
    }
    ++ch.waitingTime;
}

}  // namespace activities
