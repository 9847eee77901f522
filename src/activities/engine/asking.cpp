// A pick made straight from the story that leaves nowhere to fly back to.

#include "activities/engine/activity_step.hpp"

#include "platform/runtime.hpp"

namespace activities {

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
