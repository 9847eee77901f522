// Asking a demand that stays calm until its bubble is live, and a pick made
// straight from the story that leaves nowhere to fly back to.

#include "activities/engine/activity_step.hpp"

#include "platform/runtime.hpp"

namespace activities {

void ActivityStep::askOnceLive(DemandChannel& ch, const std::string& demand) {
    ask(ch, demand);
    // The bubble's live frame starts the impatience.
    ch.isWaiting = true;
    ch.waitingTime = 0;
}

void ActivityStep::askOnceLive(DemandChannel& ch, const std::string& demand, BubblePlace at) {
    placeBubble(ch, at);
    askOnceLive(ch, demand);
}

void ActivityStep::pickAtPointer(const std::string& proxy) {
    returnNowhere();
    platform::Clip& p = part(proxy);
    if (platform::Runtime* rt = runtime()) {
        const platform::Point at = stageToLocal(rt->pointer().position());
        p.x = at.x;
        p.y = at.y;
    }
}

}  // namespace activities
