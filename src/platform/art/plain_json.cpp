#include "platform/art/plain_json.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace platform::art_detail {
namespace {

// Past this many keys an object looks its keys up in a hash set.
constexpr std::size_t kKeysScannedInLine = 16;

class PlainReader {
public:
    PlainReader(std::string_view text, int maxNesting)
        : p_(text.data()),
          end_(text.data() + text.size()),
          maxNesting_(maxNesting),
          members_(static_cast<std::size_t>(std::max(maxNesting, 0)) + 1),
          items_(members_.size()) {}

    std::optional<Json> document() {
        Json root;
        skipBlanks();
        if (!value(root, 0)) return std::nullopt;
        skipBlanks();
        if (p_ != end_) return std::nullopt;
        return root;
    }

private:
    void skipBlanks() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    bool take(char c) {
        if (p_ == end_ || *p_ != c) return false;
        ++p_;
        return true;
    }

    bool word(std::string_view w) {
        if (static_cast<std::size_t>(end_ - p_) < w.size() || std::string_view(p_, w.size()) != w) return false;
        p_ += w.size();
        return true;
    }

    // `depth` counts the containers already open around the value.
    bool value(Json& out, int depth) {
        if (p_ == end_) return false;
        switch (*p_) {
            case '{': return object(out, depth);
            case '[': return array(out, depth);
            case '"': {
                std::string s;
                if (!string(s)) return false;
                out = Json(std::move(s));
                return true;
            }
            case 't': out = Json(true); return word("true");
            case 'f': out = Json(false); return word("false");
            case 'n': out = Json(nullptr); return word("null");
            default: return number(out);
        }
    }

    bool object(Json& out, int depth) {
        if (depth >= maxNesting_) return false;
        ++p_;
        // Only the innermost open container at a depth uses its list, and
        // no list is added after the start, so the reference stays good.
        auto& members = members_[static_cast<std::size_t>(depth)];
        members.clear();
        std::unordered_set<std::string> keys;
        skipBlanks();
        if (!take('}')) {
            do {
                skipBlanks();
                std::string key;
                if (!string(key)) return false;
                if (!fresh(key, members, keys)) return false;
                skipBlanks();
                if (!take(':')) return false;
                skipBlanks();
                members.emplace_back(std::move(key), Json());
                if (!value(members.back().second, depth + 1)) return false;
                skipBlanks();
            } while (take(','));
            if (!take('}')) return false;
        }
        // An ordered object's entries have a const key, so growing it would
        // copy every value; it is filled once, at its final size.
        out = Json::object();
        auto& obj = out.get_ref<Json::object_t&>();
        obj.reserve(members.size());
        for (auto& [key, v] : members) obj.Container::emplace_back(std::move(key), std::move(v));
        members.clear();
        return true;
    }

    // A key given twice is the full reader's to report.
    static bool fresh(const std::string& key, const std::vector<std::pair<std::string, Json>>& members,
                      std::unordered_set<std::string>& keys) {
        if (members.size() < kKeysScannedInLine) {
            for (const auto& m : members)
                if (m.first == key) return false;
            return true;
        }
        if (keys.empty())
            for (const auto& m : members) keys.insert(m.first);
        return keys.insert(key).second;
    }

    bool array(Json& out, int depth) {
        if (depth >= maxNesting_) return false;
        ++p_;
        auto& items = items_[static_cast<std::size_t>(depth)];
        items.clear();
        skipBlanks();
        if (!take(']')) {
            do {
                skipBlanks();
                items.emplace_back();
                if (!value(items.back(), depth + 1)) return false;
                skipBlanks();
            } while (take(','));
            if (!take(']')) return false;
        }
        out = Json::array();
        auto& arr = out.get_ref<Json::array_t&>();
        arr.reserve(items.size());
        for (Json& v : items) arr.push_back(std::move(v));
        items.clear();
        return true;
    }

    bool string(std::string& out) {
        if (!take('"')) return false;
        const char* start = p_;
        while (p_ != end_) {
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                out.append(start, p_);
                ++p_;
                return true;
            }
            if (c < 0x20 || c >= 0x80) return false;
            if (c != '\\') {
                ++p_;
                continue;
            }
            out.append(start, p_);
            if (++p_ == end_) return false;
            switch (*p_) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                default: return false;  // u escapes, and what is no escape
            }
            start = ++p_;
        }
        return false;
    }

    // JSON's grammar; whole numbers as the full reader keeps them (unsigned
    // when not negative), others and those too large for 64 bits as reals.
    bool number(Json& out) {
        const char* start = p_;
        auto digits = [&] {
            const char* from = p_;
            while (p_ != end_ && *p_ >= '0' && *p_ <= '9') ++p_;
            return p_ != from;
        };
        const bool negative = take('-');
        if (p_ == end_) return false;
        if (*p_ == '0') {
            ++p_;
        } else if (!digits()) {
            return false;
        }
        bool whole = true;
        if (take('.')) {
            whole = false;
            if (!digits()) return false;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            whole = false;
            ++p_;
            if (!take('+')) take('-');
            if (!digits()) return false;
        }
        if (whole) {
            if (negative) {
                Json::number_integer_t v{};
                auto [at, ec] = std::from_chars(start, p_, v);
                if (ec == std::errc() && at == p_) {
                    out = Json(v);
                    return true;
                }
            } else {
                Json::number_unsigned_t v{};
                auto [at, ec] = std::from_chars(start, p_, v);
                if (ec == std::errc() && at == p_) {
                    out = Json(v);
                    return true;
                }
            }
        }
        // Read as the full reader reads reals; one too large for them is its
        // error to report.
        const std::string token(start, p_);
        const double v = std::strtod(token.c_str(), nullptr);
        if (!std::isfinite(v)) return false;
        out = Json(v);
        return true;
    }

    const char* p_;
    const char* end_;
    int maxNesting_;
    // The members of the object being read at each depth, until it closes:
    // kept from object to object, so their room is reused, not grown anew.
    std::vector<std::vector<std::pair<std::string, Json>>> members_;
    std::vector<std::vector<Json>> items_;  // the same for arrays
};

}  // namespace

std::optional<Json> readPlainJson(std::string_view text, int maxNesting) {
    return PlainReader(text, maxNesting).document();
}

}  // namespace platform::art_detail
