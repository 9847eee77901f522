#pragma once
// Numbers as the driver prints them: at most two decimals, no trailing zeros
// (400, 430.65, 0.9, -300), never "-0". Not-a-number prints NaN, infinities
// Infinity and -Infinity.

#include <string>

namespace app {

std::string formatNumber(double value);

}  // namespace app
