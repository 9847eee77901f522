#include "platform/services/link_opener.hpp"

#include <algorithm>
#include <cctype>

namespace platform {

bool isOpenableAddress(std::string_view url) {
    auto colon = url.find(':');
    if (colon == 0 || colon == std::string_view::npos || colon + 1 == url.size()) return false;
    auto isAlpha = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    if (!isAlpha(url[0])) return false;
    auto scheme = url.substr(0, colon);
    bool schemeOk = std::all_of(scheme.begin(), scheme.end(), [&](char c) {
        return isAlpha(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
    auto rest = url.substr(colon + 1);
    bool restOk = std::all_of(rest.begin(), rest.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u < 0x7f && c != '"' && c != '\'' && c != '\\' && c != '`';
    });
    return schemeOk && restOk;
}

}  // namespace platform
