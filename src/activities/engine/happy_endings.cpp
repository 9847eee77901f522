// The happy pause and its table of endings: after happyWait frames the
// first row one of whose figures shows its label ends the pause and runs its
// step. When no row matches, the pause goes on and tries the rows again next
// frame, or (without happyEndingsWait) just ends. The level is finished
// here too, whoever finishes it.

#include "activities/engine/activity_step.hpp"

namespace activities {

using platform::Clip;

const HappyEnding* ActivityStep::matchingEnding() {
    for (const HappyEnding& row : happyEndings)
        for (const std::string& name : row.figures)
            if (Clip* figure = clipAtIf(name); figure && figure->currentLabel() == row.label) return &row;
    return nullptr;
}

void ActivityStep::happyPause() {
    if (!isHappy) return;
    ++happyCnt;
    if (happyCnt < params_.happyWait) return;
    const HappyEnding* row = matchingEnding();
    if (!row && params_.happyEndingsWait) return;
    isHappy = false;
    happyCnt = 0;
    if (!row) return;
    // Copied: the ending's step may replace the table it came from.
    std::function<void()> then = row->then;
    if (params_.happyEndingsWait && !channels_.empty()) channels_.front()->calm();
    if (then) then();
}

void ActivityStep::finish() {
    levelPop = true;
    showHand = false;
    clipAt("bigHand").visible = false;
    showMouse();
    showLevelUp();
    endGame = true;
}

}  // namespace activities
