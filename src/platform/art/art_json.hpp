#pragma once
// Turns art-file text into an ordered JSON tree for the art reader. Unlike a
// plain parse it reports keys given twice in one object (JSON would keep one
// silently), stops at a nesting cap, and stays linear in the size of the text
// however many keys an object has.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform::art_detail {

using Json = nlohmann::ordered_json;

struct DuplicateKey {
    std::vector<std::string> path;  // keys and "#n" array positions down to the object
    std::string key;
};

struct JsonReadResult {
    std::optional<Json> root;                // absent when the text is not JSON
    std::string syntaxError;                 // why not, with line and column
    bool tooDeep = false;                    // nesting passed kMaxArtNesting
    std::vector<DuplicateKey> duplicates;    // in text order
};

// The quick reader for plain text, else the full one.
JsonReadResult readJson(std::string_view text, int maxNesting);
// The full reader alone.
JsonReadResult readFullJson(std::string_view text, int maxNesting);

}  // namespace platform::art_detail
