#pragma once
// Checks an art file's JSON document and builds the model from it, reporting
// every problem found. The caller throws the model away when any was.

#include <cstddef>
#include <string_view>

#include "platform/art/art_json.hpp"
#include "platform/art/json_doc.hpp"
#include "platform/art/art_loader.hpp"
#include "platform/art/art_problems.hpp"

namespace platform::art_detail {

// The objects the reader found to give each key once. When that is every
// object of the file, no key is given twice anywhere, and the document
// needs no walk of its own for them.
struct KeysOnce {
    std::size_t objects = 0;
};

ArtFile readArt(JsonRef root, std::string_view fileName, const ArtKnownClass& isKnownClass, KeysOnce& once,
                Problems& problems);

// A key that the JSON text gives twice in one object, said in the file's terms.
void reportDuplicateKey(const DuplicateKey& duplicate, Problems& problems);

}  // namespace platform::art_detail
