// The happy pause with a table of endings: after happyWait frames the first
// row whose figure shows its label ends the pause and runs its step; while
// none matches the pause goes on and the rows are tried again next frame.

#include "activities/engine/activity_step.hpp"

namespace activities {

using platform::Clip;

void ActivityStep::happyEndingPause() {
    ++happyCnt;
    if (happyCnt < params_.happyWait) return;
    for (const HappyEnding& row : happyEndings) {
        Clip* figure = partIf(row.figure);
        if (!figure || figure->currentLabel() != row.label) continue;
        isHappy = false;
        happyCnt = 0;
        if (!channels_.empty()) {
            channels_.front()->waitingTime = 0;
            channels_.front()->isWaiting = true;
        }
        if (row.then) row.then();
        return;
    }
}

}  // namespace activities
