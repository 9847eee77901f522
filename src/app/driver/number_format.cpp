#include "app/driver/number_format.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace app {

std::string formatNumber(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Whole numbers (most places and sizes) print as they are, the quick way.
    if (std::fabs(value) < 1e15 && value == std::floor(value)) {
        char whole[24];
        auto end = std::to_chars(whole, whole + sizeof whole, static_cast<long long>(value)).ptr;
        return std::string(whole, end);
    }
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
