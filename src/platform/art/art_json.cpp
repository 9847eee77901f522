#include "platform/art/art_json.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <unordered_set>
#include <utility>

#include "platform/art/json_fault.hpp"

namespace platform::art_detail {
namespace {

namespace dom = simdjson::dom;

// Past this many keys an object looks its keys up in a hash set.
constexpr std::size_t kKeysScannedInLine = 16;

// Length and outer letters of a key: two keys that differ there (as "x"
// and "y", or "scaleX" and "scaleY", do) need no comparing of their text.
std::uint64_t outline(std::string_view key) {
    if (key.empty()) return 0;
    return key.size() | static_cast<std::uint64_t>(static_cast<unsigned char>(key.front())) << 40 |
           static_cast<std::uint64_t>(static_cast<unsigned char>(key.back())) << 48;
}

struct SeenKey {
    std::uint64_t outline;
    std::string_view text;
};

// Walks the whole document once for keys an object gives twice: the parser
// keeps both, and the readers would silently take the first.
class DuplicateFinder {
public:
    DuplicateFinder(int maxNesting, std::vector<DuplicateKey>& found)
        : seen_(static_cast<std::size_t>(maxNesting > 0 ? maxNesting : 0) + 1),
          many_(seen_.size()),
          found_(found) {}

    void visit(dom::element value) { container(value, nullptr, 0); }

private:
    // How the path to a value goes, on the walk's own stack.
    struct Step {
        const Step* parent;
        std::string_view key;
        std::size_t position;  // of an array item, from 1; 0 for a member
    };

    void container(dom::element value, const Step* path, std::size_t depth) {
        if (value.is_object()) {
            const auto members = value.get_object();
            object(members.value_unsafe(), path, depth);
        } else if (value.is_array()) {
            const auto items = value.get_array();
            std::size_t position = 0;
            for (dom::element item : items.value_unsafe()) {
                ++position;
                if (item.is_object() || item.is_array()) {
                    const Step step{path, {}, position};
                    container(item, &step, depth + 1);
                }
            }
        }
    }

    void object(dom::object members, const Step* path, std::size_t depth) {
        // Only the innermost open object at a depth uses its lists, and the
        // parser's nesting cap keeps the depth within them.
        const std::size_t at = depth < seen_.size() ? depth : seen_.size() - 1;
        std::vector<SeenKey>& seen = seen_[at];
        seen.clear();
        bool hashed = false;
        for (auto member = members.begin(); member != members.end(); ++member) {
            const std::string_view key = member.key();
            if (!fresh(key, seen, at, hashed)) report(path, key);
            const dom::element value = member.value();
            if (value.is_object() || value.is_array()) {
                const Step step{path, key, 0};
                container(value, &step, depth + 1);
            }
        }
    }

    bool fresh(std::string_view key, std::vector<SeenKey>& seen, std::size_t at, bool& hashed) {
        if (seen.size() < kKeysScannedInLine) {
            const std::uint64_t o = outline(key);
            for (const SeenKey& k : seen)
                if (k.outline == o && k.text == key) return false;
            seen.push_back({o, key});
            return true;
        }
        auto& many = many_[at];
        if (!hashed) {
            many.clear();
            for (const SeenKey& k : seen) many.insert(k.text);
            hashed = true;
        }
        return many.insert(key).second;
    }

    void report(const Step* path, std::string_view key) {
        DuplicateKey d;
        for (const Step* s = path; s; s = s->parent)
            d.path.insert(d.path.begin(), s->position ? '#' + std::to_string(s->position) : std::string(s->key));
        d.key = key;
        found_.push_back(std::move(d));
    }

    // The keys of the object being read at each depth, until it closes:
    // kept from object to object, so their room is reused, not grown anew.
    std::vector<std::vector<SeenKey>> seen_;
    std::vector<std::unordered_set<std::string_view>> many_;  // of an object past kKeysScannedInLine keys
    std::vector<DuplicateKey>& found_;
};

}  // namespace

JsonReadResult readJson(std::string_view text, int maxNesting, bool findDuplicates) {
    JsonReadResult out;
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const std::size_t start = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    const std::string_view body = text.substr(start);

    std::unique_ptr<dom::parser> parser = JsonDoc::parser(static_cast<std::size_t>(maxNesting > 0 ? maxNesting : 1));
    if (!parser) throw std::bad_alloc();
    dom::element root;
    const simdjson::error_code error = parser->parse(body.data(), body.size()).get(root);
    if (error == simdjson::DEPTH_ERROR) {
        JsonDoc::giveBack(std::move(parser));
        out.tooDeep = true;
        return out;
    }
    if (error) {
        JsonDoc::giveBack(std::move(parser));
        out.syntaxError = describeFault(text, start, error, maxNesting);
        return out;
    }
    out.doc.emplace(std::move(parser), root);
    if (findDuplicates) out.duplicates = duplicateKeys(*out.doc, maxNesting);
    return out;
}

std::vector<DuplicateKey> duplicateKeys(const JsonDoc& doc, int maxNesting) {
    std::vector<DuplicateKey> found;
    DuplicateFinder(maxNesting, found).visit(doc.rootElement());
    return found;
}

}  // namespace platform::art_detail
