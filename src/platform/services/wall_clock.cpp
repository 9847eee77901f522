/*
 * Reads the system clock as fractional seconds, keeping the part below a second.
 */
#include "platform/services/wall_clock.hpp"

#include <chrono>

namespace platform {

double SystemClock::nowSeconds() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace platform
