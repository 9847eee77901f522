/*
 * Prepares a channel's clock from a play request.
 */
#include "platform/sound/channel_book.hpp"

#include <algorithm>

namespace platform {

void ChannelClock::start(const std::string& name, double lengthMs, double startTimeMs, int loops, double gain,
                         double balance) {
    asset = name;
    startMs = std::max(0.0, std::isfinite(startTimeMs) ? startTimeMs : 0);
    // Uses the clamped start: 1200 into 1000 ms gives 0, which the book's open() retires.
    passMs = std::max(0.0, lengthMs - startMs);
    passes = std::max(loops, 1);
    volume = gain;
    pan = balance;
}

}  // namespace platform
