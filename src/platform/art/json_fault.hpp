#pragma once
// Says how and where a text the JSON parser refused goes wrong, for a
// message: "unexpected ']' at line 3, column 9". The parser gives only the
// kind of fault; this takes a second look, with the parser's walk that keeps
// its place, but only at a refused text.

#include <cstddef>
#include <string>
#include <string_view>

#include <simdjson.h>

namespace platform::art_detail {

// `text` is the whole file, whose document begins at `start` (after a
// byte-order mark); `error` is what the parser said of it, at `maxNesting`.
std::string describeFault(std::string_view text, std::size_t start, simdjson::error_code error, int maxNesting);

}  // namespace platform::art_detail
