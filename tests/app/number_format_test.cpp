/*
 * Pins the text the driver prints for numbers and for stored records, comparing whole strings
 * because scripts match on that text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/driver/number_format.hpp"
#include "app/driver/service_report.hpp"

using app::formatNumber;

TEST(NumberFormat, AtMostTwoDecimalsWithoutTrailingZeros) {
    struct Case {
        double value;
        const char* printed;
    };
    // The double nearest 1.005 lies just below it, so it rounds to 1.00 and prints as 1. A
    // negative value that rounds to zero must also lose its sign: -0.004 prints as 0.
    const Case cases[] = {
        {400, "400"},      {430.65, "430.65"}, {0.9, "0.9"},         {-300, "-300"},
        {0.5 + 0.25, "0.75"}, {1.005, "1"},    {2.999, "3"},         {-0.004, "0"},
        {-0.0, "0"},       {0.1 + 0.2, "0.3"}, {1e6, "1000000"},     {-12.3456, "-12.35"},
        {0.01, "0.01"},    {0.004, "0"},       {-123456789012345.0, "-123456789012345"}, {1e16, "10000000000000000"},
        {std::nan(""), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatNumber(c.value), c.printed) << c.value;
    // The largest double has 309 digits before the point, which a small fixed buffer could not
    // hold.
    EXPECT_EQ(formatNumber(std::numeric_limits<double>::max()).size(), 309u) << "no truncation of huge values";
}

TEST(NumberFormat, RecordsPrintEachKindAsStored) {
    using platform::StoredEntry;
    // The integer's type is spelled out so that the entry is stored as a 32-bit integer, not a
    // double or a bool.
    std::vector<StoredEntry> stored = {{"TotalDiamonds", std::int32_t{120}},
                                       {"MusicOn", true},
                                       {"lastVisit", std::nan("")},
                                       {"volume", 0.5},
                                       {"intro", false}};
    EXPECT_EQ(app::recordAnswer(stored), "TotalDiamonds=120 MusicOn=true lastVisit=NaN volume=0.5 intro=false");
    // An empty record still answers with a word, not with an empty line.
    EXPECT_EQ(app::recordAnswer({}), "none");
}
