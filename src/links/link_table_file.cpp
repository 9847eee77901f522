/*
 * Turns the link table's JSON text into either a complete LinkTableData or a list of problem
 * reports, not both. loadLinkTable reads the file under the size cap and passes its text to
 * parseLinkTable, which checks the JSON, then the two top members, and hands the rows one by one
 * to readRow. These checks share one Problems collector and go on past a bad row or cell, so a
 * single load can report many faults. The data is handed out only if the collector is still empty
 * at the end.
 */
#include "links/link_table_file.hpp"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "links/web_address.hpp"
#include "platform/art/art_json.hpp"
#include "platform/services/file_io.hpp"

namespace links {

namespace {

using platform::art_detail::JsonRef;

// The file is two levels deep (root, games, row); a little room for a
// mistake to be reported as such instead of as nesting.
constexpr int kMaxNesting = 6;

// Counts every problem but stores only the first kMaxLinkTableErrors messages, so a badly broken
// table cannot flood the output while its total is still known.
class Problems {
public:
    explicit Problems(std::string_view fileName) : prefix_("links: " + std::string(fileName) + ": ") {}

    void add(const std::string& what) {
        ++count_;
        if (list_.size() < kMaxLinkTableErrors) list_.push_back(prefix_ + what);
    }
    bool any() const { return count_ > 0; }
    // With 53 problems the list holds 50 messages and gains a last line for the 3 others. The list
    // is moved out, so this is called once, as the last step before returning.
    std::vector<std::string> take() {
        if (count_ > list_.size())
            list_.push_back(prefix_ + std::to_string(count_ - list_.size()) + " more problems not listed");
        return std::move(list_);
    }

private:
    std::string prefix_;
    std::vector<std::string> list_;
    std::size_t count_ = 0;
};

// Quotes text from the file for a message. Control characters become '?', so a newline inside a
// key cannot split the report, and text beyond 80 bytes is cut. The cast keeps bytes from 0x80 up
// out of the control range where char is signed.
std::string shown(std::string_view s) {
    std::string out = "\"";
    for (char c : s.substr(0, 80)) out += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
    if (s.size() > 80) out += "...";
    return out + "\"";
}

// A path of "games" and "QVPlumewick" with the key "GP" gives "games.QVPlumewick.GP"; an empty
// path gives the key alone.
std::string joinPath(const std::vector<std::string>& path, const std::string& key) {
    std::string out;
    for (const auto& p : path) out += p + ".";
    return out + key;
}

void readRow(const std::string& key, JsonRef row, GameURL& table, Problems& problems) {
    // Message places are spelt only for a message: a whole table of them
    // costs more than checking the table.
    const auto at = [&] { return "games." + key; };
    // A bad key does not end the row: its cells are still checked, so their faults show in the
    // same load.
    if (!isProductKey(key))
        problems.add(at() + ": a product key is letters and digits only (rename the row)");
    if (!row.isObject()) {
        problems.add(at() + ": a row is an object of portal code -> address (write {\"GP\": \"https://...\"})");
        return;
    }
    LinkRow cells;
    bool anyAddress = false;
    bool cellError = false;
    for (JsonRef cell : row) {
        const std::string code(cell.key());
        const auto where = [&] { return at() + "." + code; };
        if (!isPortalCode(code)) {
            problems.add(where() + ": " + shown(code) +
                         " is not a portal code (the columns are KMR, QVG, GP, APPS and AZS)");
            cellError = true;
            continue;
        }
        if (!cell.isString()) {
            problems.add(where() + ": a cell is a text, an address or \"\" (quote it)");
            cellError = true;
            continue;
        }
        const std::string_view address = cell.string();
        if (!address.empty() && !isWebAddress(address)) {
            problems.add(where() + ": " + shown(address) +
                         " is not an absolute http or https address (write the page's full address, or \"\" for none)");
            cellError = true;
            continue;
        }
        anyAddress = anyAddress || !address.empty();
        cells.emplace(code, address);
    }
    if (!anyAddress && !cellError)
        problems.add(at() + ": the row holds no address (give it at least one page, or remove it)");
    // The row is stored even when a cell was rejected. That is harmless, as parseLinkTable drops
    // the whole table on any problem, and it keeps a merely faulty own row from being reported as
    // missing too.
    table.gamesurls.emplace(key, std::move(cells));
}

}  // namespace

bool isProductKey(std::string_view key) {
    // The cast is needed because isalnum is undefined for negative values, which a signed char
    // holding a non-ASCII byte would give.
    return !key.empty() && key.size() <= 64 &&
           std::all_of(key.begin(), key.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Returns early only where nothing is left to walk: oversized text, no parsed document, or a root
// that is not an object. Faults found later are gathered and returned together.
LinkTableLoad parseLinkTable(std::string_view text, std::string_view fileName) {
    Problems problems(fileName);
    LinkTableLoad out;
    if (text.size() > kMaxLinkTableBytes) {
        problems.add("the file is larger than " + std::to_string(kMaxLinkTableBytes) + " bytes (it holds one table)");
        out.errors = problems.take();
        return out;
    }
    auto read = platform::art_detail::readJson(text, kMaxNesting);
    if (read.tooDeep) problems.add("the file nests deeper than a table does (root, \"games\", one object a row)");
    if (!read.doc && !read.tooDeep) problems.add("not JSON: " + read.syntaxError);
    // Repeated keys are taken from the JSON reader's own list and reported before the early return
    // below, so they appear even beside a syntax error.
    for (const auto& d : read.duplicates)
        problems.add(joinPath(d.path, d.key) + ": given twice (keep one)");
    if (!read.doc) {
        out.errors = problems.take();
        return out;
    }
    const JsonRef root = read.doc->root();
    if (!root.isObject()) {
        problems.add("the file is an object with \"category\" and \"games\"");
        out.errors = problems.take();
        return out;
    }

    LinkTableData data;
    JsonRef category, games;  // the first of each
    // A default JsonRef tests false, so each of the two keeps the first member found and a later
    // one with the same key does not replace it.
    for (JsonRef member : root) {
        if (member.key() == "category")
            category = category ? category : member;
        else if (member.key() == "games")
            games = games ? games : member;
        else
            problems.add(shown(member.key()) + " is not a key of the file (only \"category\" and \"games\")");
    }

    if (!category) {
        problems.add("\"category\" is missing (name the family portal's category page, e.g. \"pet\")");
    } else if (!category.isString() ||
               std::find(std::begin(kFamilyPortalCategories), std::end(kFamilyPortalCategories), category.string()) ==
                   std::end(kFamilyPortalCategories)) {
        problems.add("\"category\" must be one of the family portal's categories: doctor, pet, baby-care, grooming, "
                     "learning, preschool, kids, party, adventure");
    } else {
        data.category = category.string();
    }

    if (!games || !games.isObject()) {
        problems.add("\"games\" is missing or not an object (product key -> row)");
    } else if (games.size() > kMaxLinkTableRows) {
        // Over the limit no row is read at all, so 5001 rows give this one report and neither row
        // checks nor the own-row check run.
        problems.add("\"games\" has " + std::to_string(games.size()) + " rows; at most " +
                     std::to_string(kMaxLinkTableRows) + " are read");
    } else {
        for (JsonRef row : games) readRow(std::string(row.key()), row, data.table, problems);
        if (!data.table.gamesurls.count(kOwnProductKey))
            problems.add(std::string("games: the game's own row \"") + kOwnProductKey +
                         "\" is missing (the rate screen opens it)");
    }

    // One bad cell is enough to withhold all the data; callers do not get a partly filled table.
    if (problems.any()) {
        out.errors = problems.take();
        return out;
    }
    out.data = std::move(data);
    return out;
}

LinkTableLoad loadLinkTable(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    platform::FileRead read = platform::readSmallFile(path, kMaxLinkTableBytes);
    if (read.status != platform::FileRead::Status::Ok) {
        LinkTableLoad out;
        std::string why = read.status == platform::FileRead::Status::Missing ? "not found at " + path.string()
                                                                              : read.error;
        // Replaces the reader's own wording, so an oversized file is described just as
        // parseLinkTable describes oversized text.
        if (read.status == platform::FileRead::Status::TooLarge)
            why = "the file is larger than " + std::to_string(kMaxLinkTableBytes) + " bytes (it holds one table)";
        out.errors.push_back("links: " + name + ": " + why);
        return out;
    }
    return parseLinkTable(read.contents, name);
}

// On Linux /proc/self/exe links to the running program, so /opt/game/bin/play looks for
// /opt/game/bin/assets/links/game_urls.json. Where the link cannot be read, or that file is
// absent, the fallback path is returned unchecked, and loadLinkTable reports it if it is missing.
std::filesystem::path defaultLinkTableFile() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        auto installed = exe.parent_path() / "assets" / "links" / "game_urls.json";
        // The error_code form does not throw on a file system error; such an error counts as the
        // file not being there.
        if (std::filesystem::exists(installed, ec)) return installed;
    }
#ifdef FEATHERLY_SOURCE_ASSETS
    return std::filesystem::path(FEATHERLY_SOURCE_ASSETS) / "links" / "game_urls.json";
#else
    // This path is relative, so it depends on the working directory.
    return std::filesystem::path("assets") / "links" / "game_urls.json";
#endif
}

}  // namespace links
