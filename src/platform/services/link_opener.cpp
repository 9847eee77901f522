#include "platform/services/link_opener.hpp"

#include <algorithm>
#include <array>

namespace platform {
namespace {

// ASCII classes by table: the link table checks every address it holds, and
// the C library's character functions cost a call and a locale look-up a
// character. The game runs in the C locale, where they mean the same.
constexpr bool isAsciiLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

constexpr std::array<bool, 256> kSchemeChar = [] {
    std::array<bool, 256> ok{};
    for (int c = 0; c < 256; ++c) {
        const auto u = static_cast<unsigned char>(c);
        ok[u] = isAsciiLetter(u) || (u >= '0' && u <= '9') || u == '+' || u == '-' || u == '.';
    }
    return ok;
}();

// Printable ASCII without quotes, backslash or backtick: nothing a shell or
// a quoted command line could take for its own.
constexpr std::array<bool, 256> kAddressChar = [] {
    std::array<bool, 256> ok{};
    for (int c = 0; c < 256; ++c) {
        const auto u = static_cast<unsigned char>(c);
        ok[u] = u > 0x20 && u < 0x7f && u != '"' && u != '\'' && u != '\\' && u != '`';
    }
    return ok;
}();

}  // namespace

bool isOpenableAddress(std::string_view url) {
    auto colon = url.find(':');
    if (colon == 0 || colon == std::string_view::npos || colon + 1 == url.size()) return false;
    if (!isAsciiLetter(static_cast<unsigned char>(url[0]))) return false;
    const auto in = [](const std::array<bool, 256>& table) {
        return [&table](char c) { return table[static_cast<unsigned char>(c)]; };
    };
    auto scheme = url.substr(0, colon);
    auto rest = url.substr(colon + 1);
    return std::all_of(scheme.begin(), scheme.end(), in(kSchemeChar)) &&
           std::all_of(rest.begin(), rest.end(), in(kAddressChar));
}

}  // namespace platform
