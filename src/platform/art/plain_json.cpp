#include "platform/art/plain_json.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace platform::art_detail {
namespace {

// Past this many keys an object looks its keys up in a hash set.
constexpr std::size_t kKeysScannedInLine = 16;

// Length and outer letters of a key: two keys that differ there (as "x"
// and "y", or "scaleX" and "scaleY", do) need no comparing of their text.
std::uint64_t outline(std::string_view key) {
    if (key.empty()) return 0;
    return key.size() | static_cast<std::uint64_t>(static_cast<unsigned char>(key.front())) << 40 |
           static_cast<std::uint64_t>(static_cast<unsigned char>(key.back())) << 48;
}

// The bytes that end a plain run of string text: the closing quote, an
// escape, control characters and everything past ASCII.
constexpr std::array<bool, 256> kEndsStringRun = [] {
    std::array<bool, 256> ends{};
    for (int c = 0; c < 256; ++c) ends[static_cast<std::size_t>(c)] = c < 0x20 || c >= 0x80 || c == '"' || c == '\\';
    return ends;
}();

struct SeenKey {
    std::uint64_t outline;
    std::string_view text;
};

class PlainReader {
public:
    PlainReader(std::string_view text, int maxNesting)
        : p_(text.data()),
          end_(text.data() + text.size()),
          maxNesting_(maxNesting),
          keys_(static_cast<std::size_t>(std::max(maxNesting, 0)) + 1) {
        // About one value for every dozen bytes of our files: one growth at most.
        doc_.nodes.reserve(text.size() / 12 + 1);
    }

    std::optional<JsonDoc> document() {
        doc_.nodes.emplace_back();
        skipBlanks();
        if (!value(0, 0)) return std::nullopt;
        skipBlanks();
        if (p_ != end_) return std::nullopt;
        return std::move(doc_);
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

    JsonNode& at(std::uint32_t i) { return doc_.nodes[i]; }

    // A new last member or item of the container at `parent`.
    std::uint32_t append(std::uint32_t parent, std::uint32_t& last) {
        const auto i = static_cast<std::uint32_t>(doc_.nodes.size());
        doc_.nodes.emplace_back();
        if (last)
            at(last).next = i;
        else
            at(parent).first = i;
        ++at(parent).size;
        last = i;
        return i;
    }

    // Fills node `i`; `depth` counts the containers already open around it.
    bool value(std::uint32_t i, int depth) {
        if (p_ == end_) return false;
        switch (*p_) {
            case '{': return object(i, depth);
            case '[': return array(i, depth);
            case '"': {
                std::string_view s;
                if (!string(s)) return false;
                at(i).kind = JsonKind::String;
                at(i).text = s;
                return true;
            }
            case 't': at(i).kind = JsonKind::Boolean; at(i).flag = true; return word("true");
            case 'f': at(i).kind = JsonKind::Boolean; return word("false");
            case 'n': return word("null");
            default: return number(at(i));
        }
    }

    bool object(std::uint32_t i, int depth) {
        if (depth >= maxNesting_) return false;
        ++p_;
        at(i).kind = JsonKind::Object;
        // Only the innermost open object at a depth uses its list, and no
        // list is added after the start, so the reference stays good.
        auto& keys = keys_[static_cast<std::size_t>(depth)];
        keys.clear();
        std::unordered_set<std::string_view> many;
        std::uint32_t last = 0;
        skipBlanks();
        if (take('}')) return true;
        do {
            skipBlanks();
            std::string_view key;
            if (!string(key)) return false;
            if (!fresh(key, keys, many)) return false;
            skipBlanks();
            if (!take(':')) return false;
            skipBlanks();
            const std::uint32_t member = append(i, last);
            at(member).key = key;
            if (!value(member, depth + 1)) return false;
            skipBlanks();
        } while (take(','));
        return take('}');
    }

    // A key given twice is the full reader's to report.
    static bool fresh(std::string_view key, std::vector<SeenKey>& keys, std::unordered_set<std::string_view>& many) {
        if (keys.size() < kKeysScannedInLine) {
            const std::uint64_t o = outline(key);
            for (const SeenKey& k : keys)
                if (k.outline == o && k.text == key) return false;
            keys.push_back({o, key});
            return true;
        }
        if (many.empty())
            for (const SeenKey& k : keys) many.insert(k.text);
        return many.insert(key).second;
    }

    bool array(std::uint32_t i, int depth) {
        if (depth >= maxNesting_) return false;
        ++p_;
        at(i).kind = JsonKind::Array;
        std::uint32_t last = 0;
        skipBlanks();
        if (take(']')) return true;
        do {
            skipBlanks();
            if (!value(append(i, last), depth + 1)) return false;
            skipBlanks();
        } while (take(','));
        return take(']');
    }

    // A string without escapes is viewed in the text; one with them is
    // spelt out in the document's own storage.
    bool string(std::string_view& out) {
        if (!take('"')) return false;
        const char* start = p_;
        std::string* spelt = nullptr;
        while (p_ != end_) {
            while (p_ != end_ && !kEndsStringRun[static_cast<unsigned char>(*p_)]) ++p_;
            if (p_ == end_) break;
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                if (spelt) {
                    spelt->append(start, p_);
                    out = *spelt;
                } else {
                    out = std::string_view(start, static_cast<std::size_t>(p_ - start));
                }
                ++p_;
                return true;
            }
            if (c != '\\') return false;  // control or non-ASCII: the full reader's
            if (!spelt) spelt = &doc_.owned.emplace_back();
            spelt->append(start, p_);
            if (++p_ == end_) return false;
            switch (*p_) {
                case '"': *spelt += '"'; break;
                case '\\': *spelt += '\\'; break;
                case '/': *spelt += '/'; break;
                case 'b': *spelt += '\b'; break;
                case 'f': *spelt += '\f'; break;
                case 'n': *spelt += '\n'; break;
                case 'r': *spelt += '\r'; break;
                case 't': *spelt += '\t'; break;
                default: return false;  // u escapes, and what is no escape
            }
            start = ++p_;
        }
        return false;
    }

    // JSON's grammar; whole numbers as the full reader keeps them (unsigned
    // when not negative), others and those too large for 64 bits as reals.
    bool number(JsonNode& out) {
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
                std::int64_t v{};
                auto [end, ec] = std::from_chars(start, p_, v);
                if (ec == std::errc() && end == p_) {
                    out.kind = JsonKind::Integer;
                    out.number.i = v;
                    return true;
                }
            } else {
                std::uint64_t v{};
                auto [end, ec] = std::from_chars(start, p_, v);
                if (ec == std::errc() && end == p_) {
                    out.kind = JsonKind::Unsigned;
                    out.number.u = v;
                    return true;
                }
            }
        }
        // Read as the full reader reads reals; one too large for them is its
        // error to report.
        const std::string token(start, p_);
        const double v = std::strtod(token.c_str(), nullptr);
        if (!std::isfinite(v)) return false;
        out.kind = JsonKind::Real;
        out.number.d = v;
        return true;
    }

    const char* p_;
    const char* end_;
    int maxNesting_;
    JsonDoc doc_;
    // The keys of the object being read at each depth, until it closes:
    // kept from object to object, so their room is reused, not grown anew.
    std::vector<std::vector<SeenKey>> keys_;
};

}  // namespace

std::optional<JsonDoc> readPlainDoc(std::string_view text, int maxNesting) {
    return PlainReader(text, maxNesting).document();
}

std::optional<Json> readPlainJson(std::string_view text, int maxNesting) {
    auto doc = readPlainDoc(text, maxNesting);
    if (!doc) return std::nullopt;
    return treeFromDoc(doc->root());
}

}  // namespace platform::art_detail
