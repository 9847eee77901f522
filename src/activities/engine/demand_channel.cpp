/*
 * Looks the figure up afresh from its node reference at each call.
 */
#include "activities/engine/demand_channel.hpp"

#include "platform/clip.hpp"

namespace activities {

platform::Clip* DemandChannel::figureClip() const { return figure.as<platform::Clip>(); }

}  // namespace activities
