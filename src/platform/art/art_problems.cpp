#include "platform/art/art_problems.hpp"

#include <utility>

namespace platform::art_detail {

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

std::string describe(const Json& v) {
    switch (v.type()) {
        case Json::value_t::object: return "an object";
        case Json::value_t::array: return "an array";
        case Json::value_t::string: return inQuotes(v.get_ref<const std::string&>());
        case Json::value_t::null: return "null";
        default: return v.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

}  // namespace platform::art_detail
