// The quick reader of plain JSON must yield the full reader's tree, kinds of
// numbers included, for what it takes, and leave everything else (errors,
// keys given twice, text it does not read) to the full reader; every art and
// data file we ship is plain enough for it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/art/plain_json.hpp"

using platform::art_detail::Json;
using platform::art_detail::readPlainJson;

namespace {

constexpr int kNesting = 8;

// Kinds and values alike, all the way down (== alone calls 1 and 1.0 equal).
::testing::AssertionResult sameTree(const Json& a, const Json& b) {
    if (a.type() != b.type()) return ::testing::AssertionFailure() << a.dump() << " is not the kind of " << b.dump();
    if (a.is_object() || a.is_array()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << a.dump() << " vs " << b.dump();
        auto ia = a.items().begin();
        auto ib = b.items().begin();
        for (; ia != a.items().end(); ++ia, ++ib) {
            if (ia.key() != ib.key()) return ::testing::AssertionFailure() << ia.key() << " vs " << ib.key();
            if (auto r = sameTree(ia.value(), ib.value()); !r) return r;
        }
        return ::testing::AssertionSuccess();
    }
    if (a != b) return ::testing::AssertionFailure() << a.dump() << " vs " << b.dump();
    return ::testing::AssertionSuccess();
}

TEST(PlainJson, ReadsWhatItTakesAsTheFullReaderDoes) {
    const char* texts[] = {
        "0", "-0", "17", "-17", "18446744073709551615", "18446744073709551616", "-9223372036854775808",
        "-9223372036854775809", "430.65", "-0.5", "1e3", "1.5E-3", "2e+2", "1e-400", "true", "false", "null",
        "\"\"", "\"plain\"", "\"a\\n\\t\\\"b\\\\c\\/d\\b\\f\\r\"",
        " \n\t\r{ \"b\" : [ 1 , { } , [ ] , \"x\" ] , \"a\" : { \"z\" : null } } \n",
        "[[[[[[[[]]]]]]]]",  // at the nesting cap
        "{\"k0\":0,\"k1\":1,\"k2\":2,\"k3\":3,\"k4\":4,\"k5\":5,\"k6\":6,\"k7\":7,\"k8\":8,\"k9\":9,"
        "\"k10\":10,\"k11\":11,\"k12\":12,\"k13\":13,\"k14\":14,\"k15\":15,\"k16\":16,\"k17\":17}",
    };
    for (const char* text : texts) {
        auto quick = readPlainJson(text, kNesting);
        ASSERT_TRUE(quick.has_value()) << text;
        EXPECT_TRUE(sameTree(*quick, Json::parse(text))) << text;
    }
}

TEST(PlainJson, LeavesErrorsTwiceGivenKeysAndRicherTextToTheFullReader) {
    const char* texts[] = {
        "",     "   ",   "tru",   "nul",         "[1,]",           "{\"a\":1,}",      "01",
        "1.",   ".5",    "-",     "1e",          "+1",             "[1] x",           "{\"a\" 1}",
        "{1:2}", "[\"open", "\"tab\there\"",    "\"\\u00e9\"",     "\"caf\xc3\xa9\"", "\xef\xbb\xbf{}",
        "\"\\x\"", "1e400", "[[[[[[[[[]]]]]]]]]",  // past the cap
        "{\"a\":1,\"a\":2}",
        "{\"k0\":0,\"k1\":1,\"k2\":2,\"k3\":3,\"k4\":4,\"k5\":5,\"k6\":6,\"k7\":7,\"k8\":8,\"k9\":9,"
        "\"k10\":10,\"k11\":11,\"k12\":12,\"k13\":13,\"k14\":14,\"k15\":15,\"k16\":16,\"k3\":17}",
    };
    for (const char* text : texts) EXPECT_FALSE(readPlainJson(text, kNesting).has_value()) << text;
}

TEST(PlainJson, EveryShippedFileIsReadQuicklyAndAlike) {
    namespace fs = std::filesystem;
    int files = 0;
    for (const auto& e : fs::recursive_directory_iterator(FEATHERLY_SOURCE_ASSETS)) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        auto quick = readPlainJson(text.str(), 64);
        ASSERT_TRUE(quick.has_value()) << e.path();
        EXPECT_TRUE(sameTree(*quick, Json::parse(text.str()))) << e.path();
        ++files;
    }
    EXPECT_GT(files, 10);
}

}  // namespace
