#include "platform/art/json_doc.hpp"

#include <algorithm>

namespace platform::art_detail {
namespace {

// Room for a text this long is kept; a parser that grew past it for a
// hostile file lets its room go.
constexpr std::size_t kKeptCapacity = 1u << 20;

thread_local std::unique_ptr<simdjson::dom::parser> spareParser;

}  // namespace

JsonDoc::~JsonDoc() {
    if (parser_) giveBack(std::move(parser_));
}

std::unique_ptr<simdjson::dom::parser> JsonDoc::parser(std::size_t maxNesting) {
    std::unique_ptr<simdjson::dom::parser> p = std::move(spareParser);
    if (!p) p = std::make_unique<simdjson::dom::parser>();
    // The capacity stays; the parse grows it when a file needs more.
    if (p->max_depth() != maxNesting && p->allocate(std::max<std::size_t>(p->capacity(), 1), maxNesting))
        return nullptr;
    return p;
}

void JsonDoc::giveBack(std::unique_ptr<simdjson::dom::parser> parser) {
    if (!spareParser && parser->capacity() <= kKeptCapacity) spareParser = std::move(parser);
}

}  // namespace platform::art_detail
