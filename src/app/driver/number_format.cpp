#include "app/driver/number_format.hpp"

#include <cmath>
#include <cstdio>

namespace app {

std::string formatNumber(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.2f", value);
    std::string s(buf);
    if (auto dot = s.find('.'); dot != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    // -0.001 rounds to "-0": a value that prints as zero is zero.
    if (s == "-0") s = "0";
    return s;
}

}  // namespace app
