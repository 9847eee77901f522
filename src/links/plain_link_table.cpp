/*
 * Parses a link table in one forward pass over the text, without building a JSON tree. document
 * reads the outer object, rows the games and cells the addresses of one row, all advancing the
 * same position. The first thing that does not fit makes each level return failure to the one
 * above, so the half-filled table is dropped and no reason is given.
 */
#include "links/plain_link_table.hpp"

#include <algorithm>
#include <string>

#include "links/web_address.hpp"

namespace links {
namespace {

// Holds only pointers into the caller's text, which must outlive the object. The position is not
// wound back after a failure, so one object serves for one call of document.
class PlainTable {
public:
    explicit PlainTable(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    std::optional<LinkTableData> document() {
        LinkTableData data;
        bool category = false, games = false;
        blanks();
        if (!take('{')) return std::nullopt;
        do {
            std::string_view key;
            if (!memberKey(key)) return std::nullopt;
            // The flag in the condition sends a second "category" to the final branch, which
            // refuses the text; "games" works the same way. The two may come in either order.
            if (key == "category" && !category) {
                category = true;
                std::string_view name;
                if (!string(name) || std::find(std::begin(kFamilyPortalCategories), std::end(kFamilyPortalCategories),
                                               name) == std::end(kFamilyPortalCategories))
                    return std::nullopt;
                data.category = name;
            } else if (key == "games" && !games) {
                games = true;
                if (!rows(data.table)) return std::nullopt;
            } else {
                return std::nullopt;
            }
            // After a comma the loop demands another key, so a trailing comma as in {"category":
            // "pet",} is refused.
            blanks();
        } while (take(','));
        if (!take('}')) return std::nullopt;
        blanks();
        // Anything but blanks after the closing brace fails here, as does a table without the
        // game's own row.
        if (p_ != end_ || !category || !games || !data.table.gamesurls.count(kOwnProductKey)) return std::nullopt;
        return data;
    }

private:
    void blanks() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    // Skips no blanks itself, so callers do that first. On a mismatch nothing is consumed, which
    // lets it serve as a test for an optional character.
    bool take(char c) {
        if (p_ == end_ || *p_ != c) return false;
        ++p_;
        return true;
    }

    // A string without escapes, control or non-ASCII characters, as a view
    // into the text.
    bool string(std::string_view& out) {
        if (!take('"')) return false;
        const char* start = p_;
        for (; p_ != end_; ++p_) {
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                out = std::string_view(start, static_cast<std::size_t>(p_ - start));
                ++p_;
                return true;
            }
            if (c < 0x20 || c >= 0x80 || c == '\\') return false;
        }
        return false;
    }

    // `"key":` with the blanks around it.
    bool memberKey(std::string_view& key) {
        blanks();
        if (!string(key)) return false;
        blanks();
        if (!take(':')) return false;
        blanks();
        return true;
    }

    bool rows(GameURL& table) {
        if (!take('{')) return false;
        blanks();
        // An empty "games" object passes here, but document then refuses it for want of the own
        // row.
        if (take('}')) return true;
        std::size_t count = 0;
        do {
            std::string_view key;
            // The count rises before it is compared, so row 5000 is accepted and row 5001 refused.
            if (!memberKey(key) || !isProductKey(key) || ++count > kMaxLinkTableRows) return false;
            LinkRow row;
            if (!cells(row)) return false;
            // emplace reports false when the key is already there, which is how a repeated row is
            // caught; cells does the same for a repeated code.
            if (!table.gamesurls.emplace(std::string(key), std::move(row)).second) return false;
            blanks();
        } while (take(','));
        return take('}');
    }

    bool cells(LinkRow& row) {
        if (!take('{')) return false;
        bool anyAddress = false;
        blanks();
        if (take('}')) return false;  // a row without an address
        do {
            std::string_view code, address;
            if (!memberKey(code) || !isPortalCode(code) || !string(address)) return false;
            if (!address.empty() && !isWebAddress(address)) return false;
            anyAddress = anyAddress || !address.empty();
            if (!row.emplace(std::string(code), std::string(address)).second) return false;
            blanks();
        } while (take(','));
        // A row such as {"GP": ""} is well formed but fails here, because none of its cells held
        // an address.
        return take('}') && anyAddress;
    }

    const char* p_;
    const char* end_;
};

}  // namespace

// The result owns copies of its strings, so the text may go once this returns.
std::optional<LinkTableData> readPlainLinkTable(std::string_view text) {
    if (text.size() > kMaxLinkTableBytes) return std::nullopt;
    return PlainTable(text).document();
}

}  // namespace links
