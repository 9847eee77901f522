#pragma once
// The link table: for each of the maker's games (by product key) and each
// link portal (by portal code), the address of that game's page there. ""
// means the game has no page on that portal; a missing cell reads the same.
// Every lookup is exact and case-sensitive. The rows are data of the build
// (assets/links/game_urls.json, read by link_table_file.hpp).

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace links {

// The five portal codes, which are also the table's columns.
inline constexpr std::array<std::string_view, 5> kPortalCodes{"KMR", "QVG", "GP", "APPS", "AZS"};
bool isPortalCode(std::string_view code);

// This game's own product key, the first row of the table.
inline constexpr const char* kOwnProductKey = "QVPlumewick";

using LinkRow = std::map<std::string, std::string, std::less<>>;

class GameURL {
public:
    GameURL() = default;

    // Product key -> portal code -> address or "".
    std::map<std::string, LinkRow, std::less<>> gamesurls;

    // The address for a product under a portal code; none for a key without
    // a row, a code without a cell, or a cell holding "".
    std::optional<std::string> lookup(std::string_view productKey, std::string_view code) const;
};

}  // namespace links
