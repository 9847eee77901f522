#include "platform/art/art_problems.hpp"

#include <utility>

#include <nlohmann/json.hpp>

namespace platform::art_detail {
namespace {

// Messages show values as JSON text spells them (1e+300, 2.0), bad UTF-8
// as U+FFFD.
using Json = nlohmann::json;

}  // namespace

void Problems::add(const std::string& where, const std::string& what) {
    ++count_;
    if (messages_.size() < cap_) messages_.push_back(prefix_ + where + what);
}

std::vector<std::string> Problems::take() {
    std::vector<std::string> out = std::move(messages_);
    if (count_ > out.size())
        out.push_back(prefix_ + std::to_string(count_ - out.size()) +
                      " more problems not listed (fix the ones above and read the file again)");
    messages_.clear();
    count_ = 0;
    return out;
}

std::string inQuotes(std::string_view s) {
    constexpr std::size_t kShown = 48;
    std::string body(s.substr(0, kShown));
    // Invalid UTF-8 (a cut in the middle of a character, or a broken file)
    // becomes U+FFFD instead of an exception.
    std::string out = Json(body).dump(-1, ' ', false, Json::error_handler_t::replace);
    if (s.size() > kShown) out.insert(out.size() - 1, "...");
    return out;
}

std::string describe(JsonRef v) {
    const auto written = [](const Json& scalar) { return scalar.dump(-1, ' ', false, Json::error_handler_t::replace); };
    switch (v.kind()) {
        case JsonKind::Object: return "an object";
        case JsonKind::Array: return "an array";
        case JsonKind::String: return inQuotes(v.string());
        case JsonKind::Null: return "null";
        case JsonKind::Boolean: return written(Json(v.boolean()));
        case JsonKind::Unsigned: return written(Json(v.unsignedValue()));
        case JsonKind::Integer: return written(Json(v.integerValue()));
        case JsonKind::Real: return written(Json(v.real()));
    }
    return "null";
}

}  // namespace platform::art_detail
