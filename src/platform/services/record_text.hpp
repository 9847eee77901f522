#pragma once
// The text form of a stored record:
//
//   featherly-record 1
//   numberOfDiamonds int 120
//   bonus flag false
//   FreeSpinStart real NaN
//   end
//
// One `key kind value` a line in key order, kinds `flag` (true/false), `int`
// (32-bit) and `real` (shortest text that reads back to the same double;
// NaN, inf, -inf). The closing `end` line tells a whole file from a cut one.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/ordered_values.hpp"

namespace platform {

// A record file bigger than this is not ours.
inline constexpr std::size_t kMaxRecordBytes = 1 << 20;

std::string encodeRecord(const OrderedValues& values);

// What can be read back from a record file, line by line: every well-formed
// `key kind value` line of a file that starts with our header is kept, and
// each line that is not says so in `problems` ("line 3: ..."). A file that is
// not ours at all (no header, too large, empty) gives no values.
struct RecordSalvage {
    OrderedValues values;
    std::vector<std::string> problems;
    bool ours = false;  // the header was right
};
RecordSalvage salvageRecord(std::string_view text);

// Reads text written by encodeRecord. Anything else (unknown kinds, numbers
// that do not read whole, duplicate keys, NUL bytes, a missing header or
// `end`) gives no values and `error` says what and on which line.
std::optional<OrderedValues> decodeRecord(std::string_view text, std::string* error);

}  // namespace platform
