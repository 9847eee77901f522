/*
 * Answers exact lookups in the link table and tests portal codes against the fixed list.
 */
#include "links/game_url.hpp"

#include <algorithm>

namespace links {

bool isPortalCode(std::string_view code) {
    return std::find(kPortalCodes.begin(), kPortalCodes.end(), code) != kPortalCodes.end();
}

std::optional<std::string> GameURL::lookup(std::string_view productKey, std::string_view code) const {
    // The map's std::less<> lets find take a string_view without building a string.
    auto row = gamesurls.find(productKey);
    if (row == gamesurls.end()) return std::nullopt;
    auto cell = row->second.find(code);
    if (cell == row->second.end() || cell->second.empty()) return std::nullopt;
    return cell->second;
}

}  // namespace links
