// The link table: the shipped data file's shape and counts, lookups, and
// the loader's refusal of a broken file.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>

#include "links/game_url.hpp"
#include "links/link_table_file.hpp"
#include "links/web_address.hpp"

namespace links {
namespace {

// Checks the shipped link table against fixed counts and address forms, and tries lookup, parser
// and address test on small inputs written out here. The tests of the real data share one load
// through shipped(), which reads the file on its first call and hands out an empty table if the
// load gave no data. The parser tests go through parseLinkTable with text, so they need no file
// for each broken case. A product missing from the table, a portal cell missing from its row and
// an empty cell are three different things throughout.
const LinkTableData& shipped() {
    static const LinkTableLoad load = loadLinkTable(defaultLinkTableFile());
    // The load happens once but this check runs on each call, so every test that uses the table
    // reports a failed load itself.
    EXPECT_TRUE(load.ok()) << (load.errors.empty() ? "" : load.errors.front());
    static const LinkTableData empty;
    // The empty table keeps the returned reference valid after a failed load; the tests then fail
    // on their counts.
    return load.data ? *load.data : empty;
}

TEST(LinkTable, ShippedFileHasTheCountsOfTheTable) {
    const auto& rows = shipped().table.gamesurls;
    ASSERT_EQ(rows.size(), 180u);
    int full = 0, storeOnly = 0;
    // A code seen for the first time starts with three zeros, because the map value-initialises
    // its array.
    std::map<std::string, std::array<int, 3>> perCode;  // addresses, "", missing
    for (const auto& [key, row] : rows) {
        if (row.size() == 5) ++full;
        // With a size of 3 and these three codes present, the row can have no KMR or QVG cell.
        if (row.size() == 3 && row.count("GP") && row.count("APPS") && row.count("AZS")) ++storeOnly;
        bool any = false;
        for (auto code : kPortalCodes) {
            auto cell = row.find(code);
            auto& c = perCode[std::string(code)];
            if (cell == row.end())
                ++c[2];
            else if (cell->second.empty())
                ++c[1];
            else
                ++c[0], any = true;
        }
        EXPECT_TRUE(any) << key << " holds no address";
    }
    EXPECT_EQ(full, 172);
    EXPECT_EQ(storeOnly, 8);
    // Each line adds up to the 180 rows, for example 170 + 2 + 8 for KMR. The 8 missing cells of
    // KMR and QVG are the 8 store-only rows; the store columns lack none.
    std::map<std::string, std::array<int, 3>> expected{{"KMR", {170, 2, 8}},
                                                        {"QVG", {124, 48, 8}},
                                                        {"GP", {145, 35, 0}},
                                                        {"APPS", {109, 71, 0}},
                                                        {"AZS", {99, 81, 0}}};
    EXPECT_EQ(perCode, expected);
}

TEST(LinkTable, ShippedAddressesHaveTheirColumnsForms) {
    // The patterns must match a whole address. In the KMR and QVG forms the first group captures
    // the page name, without folder or ending, for the comparison further down.
    const std::map<std::string, std::regex> form{
        {"KMR", std::regex(R"(https://[a-z.]+/([a-z0-9]+(-[a-z0-9]+)*)\.html)")},
        {"QVG", std::regex(R"(https://[a-z.]+/games/([a-z0-9]+(-[a-z0-9]+)*)\.html)")},
        {"GP", std::regex(R"(https://play\.google\.com/store/apps/details\?id=[a-z0-9.]+(&hl=en)?)")},
        {"APPS", std::regex(R"(https://itunes\.apple\.com/[a-z]{2}/app/[a-z0-9]+(-[a-z0-9]+)*/id[0-9]+(\?mt=8|\?ls=1&mt=8)?)")},
        {"AZS", std::regex(R"(https://www\.amazon\.com/[A-Za-z0-9]+(-[A-Za-z0-9]+)*/dp/[A-Z0-9]{10}/?)")},
    };
    std::map<std::string, std::set<std::string>> keysOfGpPage;
    int withHl = 0, appsLs = 0, appsNone = 0, appsMt = 0;
    for (const auto& [key, row] : shipped().table.gamesurls) {
        EXPECT_TRUE(std::regex_match(key, std::regex("[A-Za-z0-9]+"))) << key;
        for (const auto& [code, address] : row) {
            // An empty cell is allowed and has no form to check.
            if (address.empty()) continue;
            EXPECT_TRUE(isWebAddress(address)) << key << " " << code;
            EXPECT_TRUE(std::regex_match(address, form.at(code))) << key << " " << code << ": " << address;
        }
        // A row with both portal pages uses one page name on both.
        if (!row.at("GP").empty()) {
            // Collects the keys under each store page, so that a page used by several products
            // shows as a set of two or more.
            keysOfGpPage[row.at("GP")].insert(key);
            // The comparison adds 1 when it holds and 0 when not.
            withHl += row.at("GP").ends_with("&hl=en");
        }
        const std::string& apps = row.at("APPS");
        if (!apps.empty()) {
            appsLs += apps.ends_with("?ls=1&mt=8");
            appsMt += apps.ends_with("?mt=8") && !apps.ends_with("ls=1&mt=8");
            appsNone += apps.find('?') == std::string::npos;
        }
        // The KMR test comes first because a store-only row has neither portal cell, and at()
        // would throw on it. Rows that have KMR have QVG as well.
        if (row.count("KMR") && !row.at("KMR").empty() && !row.at("QVG").empty()) {
            std::smatch k, q;
            // The match results point into the matched text, so they need the strings stored in
            // the table and not temporary copies.
            std::regex_match(row.at("KMR"), k, form.at("KMR"));
            std::regex_match(row.at("QVG"), q, form.at("QVG"));
            // A page at /some-name.html on one portal and /games/some-name.html on the other gives
            // some-name both times.
            EXPECT_EQ(k[1], q[1]) << key;
        }
    }
    EXPECT_EQ(withHl, 10);
    EXPECT_EQ(appsLs, 2);
    EXPECT_GT(appsMt, appsNone);
    EXPECT_GT(appsNone, 0);
    // Five store pages stand under two or three keys each.
    int shared = 0;
    for (const auto& [page, keys] : keysOfGpPage) {
        if (keys.size() < 2) continue;
        ++shared;
        EXPECT_LE(keys.size(), 3u) << page;
    }
    EXPECT_EQ(shared, 5);
}

TEST(LinkTable, OwnRowHasThePortalPagesAndTheGooglePlayPageOnly) {
    const GameURL& t = shipped().table;
    // Stops the test here if the row is missing, since the at() calls below would throw.
    ASSERT_EQ(t.gamesurls.count(kOwnProductKey), 1u);
    EXPECT_TRUE(t.lookup(kOwnProductKey, "KMR"));
    EXPECT_TRUE(t.lookup(kOwnProductKey, "QVG"));
    EXPECT_TRUE(t.lookup(kOwnProductKey, "GP"));
    // The cell is there but empty; at() would throw if the row had no such column.
    EXPECT_EQ(t.gamesurls.at(kOwnProductKey).at("APPS"), "");
    EXPECT_EQ(t.gamesurls.at(kOwnProductKey).at("AZS"), "");
    EXPECT_EQ(shipped().category, "pet");
}

TEST(LinkTable, LookupFindsOnlyAnAddressUnderTheExactKeyAndCode) {
    GameURL t;
    t.gamesurls["QVOne"] = {{"GP", "https://play.google.com/store/apps/details?id=a.b"}, {"APPS", ""}};
    t.gamesurls["QVTwo"] = {{"GP", "https://play.google.com/store/apps/details?id=a.b"}};
    struct Case {
        const char* key;
        const char* code;
        bool found;
    };
    // QVOne fails under APPS because its cell is empty and under AZS because it has none. Key and
    // code both have to match in letter case.
    for (Case c : {Case{"QVOne", "GP", true}, Case{"QVTwo", "GP", true}, Case{"QVOne", "APPS", false},
                   Case{"QVOne", "AZS", false}, Case{"QVOne", "gp", false}, Case{"qvone", "GP", false},
                   Case{"QVThree", "GP", false}, Case{"QVOne", "XYZ", false}}) {
        EXPECT_EQ(t.lookup(c.key, c.code).has_value(), c.found) << c.key << " " << c.code;
    }
    // Two keys that share an address open the same page.
    EXPECT_EQ(t.lookup("QVOne", "GP"), t.lookup("QVTwo", "GP"));
}

TEST(LinkTable, BrokenFilesAreRefusedWithTheirPlaceNamed) {
    // A valid row for the game's own product, which a table must contain. Cases that add a bad
    // part beside it cannot be refused merely for lacking it.
    const std::string own = R"("QVPlumewick": {"GP": "https://play.google.com/store/apps/details?id=x"})";
    struct Case {
        std::string text;
        std::string says;
    };
    const std::vector<Case> cases{
        {"{", "not JSON"},
        {"{\"category\": \"pet\",\n \"games\": {]}", "not JSON: unexpected ']' at line 2, column 12"},
        {"[]", "is an object"},
        {R"({"games": {)" + own + "}}", "\"category\" is missing"},
        {R"({"category": "toys", "games": {)" + own + "}}", "\"category\" must be one of"},
        {R"({"category": "pet", "games": {"QVAb": {"GP": ""}}})", "\"QVPlumewick\" is missing"},
        {R"({"category": "pet", "colour": 1, "games": {)" + own + "}}", "\"colour\" is not a key"},
        {R"({"category": "pet", "games": {)" + own + R"(, "QV-x": {"GP": "https://a.example/"}}})",
         "games.QV-x: a product key is letters and digits only"},
        {R"({"category": "pet", "games": {)" + own + R"(, "QVx": {"GP": "https://a.example/", "GP": ""}}})",
         "games.QVx.GP: given twice"},
        {R"({"category": "pet", "games": {)" + own + ", " + own + "}}", "games.QVPlumewick: given twice"},
        {R"({"category": "pet", "games": {)" + own + R"(, "QVx": {"WEB": "https://a.example/"}}})",
         "games.QVx.WEB: \"WEB\" is not a portal code"},
        {R"({"category": "pet", "games": {)" + own + R"(, "QVx": {"GP": "/store/apps"}}})",
         "games.QVx.GP: \"/store/apps\" is not an absolute http or https address"},
        {R"({"category": "pet", "games": {)" + own + R"(, "QVx": {"GP": "ftp://a.example/x"}}})",
         "is not an absolute http or https address"},
        {R"({"category": "pet", "games": {)" + own + R"(, "QVx": {"GP": 7}}})", "games.QVx.GP: a cell is a text"},
        {R"({"category": "pet", "games": {)" + own + R"(, "QVx": {"GP": "", "AZS": ""}}})",
         "games.QVx: the row holds no address"},
        {R"({"category": "pet", "games": {)" + own + R"(, "QVx": {}}})", "games.QVx: the row holds no address"},
        {R"({"category": "pet", "games": {)" + own + R"(, "QVx": [1]}})", "games.QVx: a row is an object"},
    };
    for (const auto& c : cases) {
        LinkTableLoad load = parseLinkTable(c.text, "game_urls.json");
        EXPECT_FALSE(load.data.has_value()) << c.text;
        // Asserted, because front() below needs at least one error.
        ASSERT_FALSE(load.errors.empty()) << c.text;
        bool named = false;
        // Any of the errors may carry the wanted words. The table with only QVAb, for example,
        // lacks the own product and also has a row without an address, so the order of its
        // messages is left open.
        for (const auto& e : load.errors) named = named || e.find(c.says) != std::string::npos;
        EXPECT_TRUE(named) << c.text << "\n  first error: " << load.errors.front();
        // The prefix holds the name passed to the parser, which here is only a label and not a
        // file that is read.
        EXPECT_TRUE(load.errors.front().starts_with("links: game_urls.json: ")) << load.errors.front();
    }
}

// The same table written with escapes reads as the same table.
TEST(LinkTable, TheShippedFileReadsTheSameWrittenWithEscapes) {
    // Binary mode keeps the text exactly as stored, with no change of line ends.
    std::ifstream in(defaultLinkTableFile(), std::ios::binary);
    const std::string plain((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string escaped = plain;
    // JSON allows a slash to be written with a backslash before it. The three characters become
    // five, so the search resumes 5 further on, just behind the replacement.
    for (std::size_t at = escaped.find("://"); at != std::string::npos; at = escaped.find("://", at + 5))
        escaped.replace(at, 3, ":\\/\\/");
    // Fails if there was nothing to escape, which includes a file that could not be opened and so
    // read as empty.
    ASSERT_NE(escaped, plain);
    const LinkTableLoad quick = parseLinkTable(plain, "game_urls.json");
    const LinkTableLoad full = parseLinkTable(escaped, "game_urls.json");
    ASSERT_TRUE(quick.ok() && full.ok()) << (full.errors.empty() ? "" : full.errors.front());
    EXPECT_EQ(quick.data->category, full.data->category);
    EXPECT_EQ(quick.data->table.gamesurls, full.data->table.gamesurls);
    // Without the count, two tables that were equally empty would pass as equal.
    EXPECT_EQ(quick.data->table.gamesurls.size(), 180u);
}

TEST(LinkTable, AMissingFileIsAnError) {
    LinkTableLoad load = loadLinkTable("/nonexistent/game_urls.json");
    EXPECT_FALSE(load.ok());
    ASSERT_EQ(load.errors.size(), 1u);
    EXPECT_NE(load.errors[0].find("not found"), std::string::npos);
}

TEST(WebAddress, OnlyAbsoluteHttpAndHttpsAddressesWithAHost) {
    for (const char* ok : {"https://play.google.com/store/apps/details?id=a", "http://a.example/", "https://a.example"})
        EXPECT_TRUE(isWebAddress(ok)) << ok;
    // Besides other schemes these cover a relative path, a missing host, a space, a user name
    // before the host and a scheme in capitals.
    for (const char* bad : {"", "/games/x.html", "ftp://a.example/", "javascript:alert(1)", "file:///etc/passwd",
                            "https://", "https:///x", "https://a.example/x y", "HTTPS://a.example/",
                            "https://user@a.example/", "mailto:a@b.example"})
        EXPECT_FALSE(isWebAddress(bad)) << bad;
}

}  // namespace
}  // namespace links
