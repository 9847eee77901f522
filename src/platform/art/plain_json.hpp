#pragma once
// A quick reader for the plain JSON our art and data files are written in:
// ASCII strings with the simple escapes, numbers, nesting within a cap,
// every key once. It yields the very values the full reader (art_json.cpp)
// would, several times faster; for anything else (a syntax error, a key
// given twice, non-ASCII or \u text, a byte-order mark, too deep a nesting)
// it gives nothing, and the full reader takes the text with its reports.

#include <optional>
#include <string_view>

#include "platform/art/art_json.hpp"
#include "platform/art/json_doc.hpp"

namespace platform::art_detail {

// The document views `text`, which must outlive it.
std::optional<JsonDoc> readPlainDoc(std::string_view text, int maxNesting);

// The same, as the full reader's tree.
std::optional<Json> readPlainJson(std::string_view text, int maxNesting);

}  // namespace platform::art_detail
