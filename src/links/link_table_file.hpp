#pragma once
// The link table's data file, assets/links/game_urls.json:
//
//   {
//     "category": "pet",
//     "games": {
//       "QVPlumewick": {"KMR": "https://...", "QVG": "https://...", "GP": "https://...", "APPS": "", "AZS": ""},
//       "QVBramblebee": {"GP": "https://...", "APPS": "", "AZS": "https://..."}
//     }
//   }
//
// "category" names the family portal's category page that its more-games
// address opens. Under "games" each product key (letters and digits) holds
// its cells by portal code: an absolute http or https address, or "" for no
// page; a code may be left out. Every row holds at least one address, and
// the game's own key must be there.
//
// A file with any problem is not used at all: every problem is reported,
// naming the file and the place and saying how to fix it, and the game runs
// with an empty table (the rate buttons then open the more-games page).

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "links/game_url.hpp"

namespace links {

inline constexpr std::size_t kMaxLinkTableBytes = 1u << 20;
inline constexpr std::size_t kMaxLinkTableRows = 5000;
inline constexpr std::size_t kMaxLinkTableErrors = 50;  // then one line says how many more

// The family portal's category pages ("<category>-games").
inline constexpr std::string_view kFamilyPortalCategories[] = {
    "doctor", "pet", "baby-care", "grooming", "learning", "preschool", "kids", "party", "adventure"};

struct LinkTableData {
    GameURL table;
    std::string category;
};

struct LinkTableLoad {
    std::optional<LinkTableData> data;  // set only when there were no errors
    std::vector<std::string> errors;    // "links: <file>: ..." one problem each

    bool ok() const { return data.has_value() && errors.empty(); }
};

// A row's key: letters and digits, at most 64 of them.
bool isProductKey(std::string_view key);

// `fileName` names the file in messages.
LinkTableLoad parseLinkTable(std::string_view text, std::string_view fileName);
// Reads and parses the file; a missing or unreadable file is an error too.
LinkTableLoad loadLinkTable(const std::filesystem::path& path);

// assets/links/game_urls.json beside the executable when the game is
// installed, else the source tree's.
std::filesystem::path defaultLinkTableFile();

}  // namespace links
