// Pomsy's hint bubble. She never asks through a demand bubble: whenever the
// story needs the child to act for her, the hint shows a picture three
// counted frames after it is asked for, stands at its frame "end" (live),
// and her impatience runs while it is live. Between two hints it is taken
// off the display.

#include "activities/level2/step2_marshlet.hpp"
#include "activities/level2/step2_moods.hpp"

namespace activities::level2 {

using platform::Clip;

namespace {

constexpr int kHintLive = 2;  // the hint's frame labelled "end"

}  // namespace

Clip* Step2_Marshlet::hintClip() const {
    if (hintHeld_) return static_cast<Clip*>(hintHeld_.get());
    return partIf(N.hint);
}

bool Step2_Marshlet::hintLive(const std::string& picture) const {
    Clip* h = hintClip();
    if (!h || h->parent() != this || h->currentLabel() != N.end) return false;
    Clip* pic = h->childAs<Clip>("hint");
    return pic && pic->currentLabel() == picture;
}

void Step2_Marshlet::showHint(const std::string& label) {
    hintBubble = true;
    Clip* h = hintClip();
    if (!h) return;
    // On top of everything the step shows, picture chosen; it stays at its
    // empty frame until the delay has run.
    if (hintHeld_)
        addChild(std::move(hintHeld_));
    else
        bringToFront(h);
    Clip& picture = h->clip("hint");
    picture.gotoAndStop(label);
    if (label == N.hangingString1 && !musicOpt.empty())
        picture.clip("musicHint").clip("MusicIconHint").gotoAndStop(musicOpt);
}

void Step2_Marshlet::setHintPos(double x, double y) {
    if (Clip* h = hintClip()) {
        h->x = x;
        h->y = y;
    }
}

void Step2_Marshlet::hintDelay() {
    if (!hintBubble) return;
    if (++hintCount < kHintDelay) return;
    hintCount = 0;
    hintBubble = false;
    if (Clip* h = hintClip()) {
        h->visible = true;
        // Its frame "end" stops it and calls actHintH.
        h->gotoAndPlay(kHintLive);
    }
}

void Step2_Marshlet::actHintH() {
    Clip* h = hintClip();
    if (h && h->visible && h->currentLabel() == N.end) pomsyHintCalled = true;
    SetHand();
}

void Step2_Marshlet::SetHand() {
    Clip* h = hintClip();
    if (!h || !h->visible || h->currentLabel() != N.end) return;
    const std::string picture = h->clip("hint").currentLabel();
    if (picture == N.h_ducks) {
        on(N.hitMummaDuck);
        pointHand(5);
    } else if (picture == N.clickDustBin) {
        pointHand(4);
        on(N.hitDustbin);
    }
}

void Step2_Marshlet::resetHint() {
    pointHand(1);
    pomsyHintCalled = false;
    Clip* h = hintClip();
    if (!h) return;
    h->visible = false;
    h->gotoAndStop(1);
    if (!hintHeld_ && h->parent() == this) hintHeld_ = takeChild(h);
}

void Step2_Marshlet::PomsyReaction() {
    // The count goes on from one hint to the next; it is tested before it
    // is counted, so the first step comes on the 61st frame.
    Clip* pomsy = H.figureClip();
    if (!pomsy) return;
    if (H.waited() >= params().impatiencePeriod) {
        if (const MoodStep* step = findMoodStep(pomsyImpatience(), pomsy->currentLabel()))
            playEffects(takeMoodStep(*pomsy, *step, ""));
        H.restartWait();
    }
    H.countWait();
}

}  // namespace activities::level2
