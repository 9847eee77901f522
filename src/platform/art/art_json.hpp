#pragma once
// Turns the text of an art file or data file into a JSON document. Unlike a
// plain parse it reports keys given twice in one object (JSON would keep one
// silently), stops at a nesting cap, and says where a text that is not JSON
// goes wrong, by line and column.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/json_doc.hpp"

namespace platform::art_detail {

struct DuplicateKey {
    std::vector<std::string> path;  // keys and "#n" array positions down to the object
    std::string key;
};

struct JsonReadResult {
    std::optional<JsonDoc> doc;            // absent when the text is not JSON
    std::string syntaxError;               // why not, with line and column
    bool tooDeep = false;                  // nesting passed the cap
    std::vector<DuplicateKey> duplicates;  // in text order, unless left to the caller
};

// A byte-order mark before the document is skipped. A caller that can
// vouch for the keys of every object itself leaves out `findDuplicates`.
JsonReadResult readJson(std::string_view text, int maxNesting, bool findDuplicates = true);

// The keys objects of the document give twice, in text order.
std::vector<DuplicateKey> duplicateKeys(const JsonDoc& doc, int maxNesting);

}  // namespace platform::art_detail
