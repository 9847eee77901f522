#include "platform/services/random_source.hpp"

#include <cmath>

namespace platform {

double unitFromBits(std::uint64_t bits) {
    // Not std::generate_canonical: some standard libraries let it return 1.
    double u = static_cast<double>(bits >> 11) * 0x1.0p-53;
    return u < 1.0 ? u : std::nextafter(1.0, 0.0);
}

}  // namespace platform
