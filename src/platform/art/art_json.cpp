#include "platform/art/art_json.hpp"

#include "platform/art/plain_json.hpp"

#include <cstddef>
#include <unordered_set>
#include <utility>

namespace platform::art_detail {
namespace {

// Builds the tree itself rather than through Json::parse: an ordered object
// looks keys up by linear search, so letting the parser insert through it
// would cost the square of an object's size; here each key is checked against
// a hash set and appended.
class TreeBuilder {
public:
    explicit TreeBuilder(int maxNesting) : maxNesting_(maxNesting) {}

    bool null() { return add(Json(nullptr)); }
    bool boolean(bool v) { return add(Json(v)); }
    bool number_integer(Json::number_integer_t v) { return add(Json(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return add(Json(v)); }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return add(Json(v)); }
    bool string(Json::string_t& v) { return add(Json(std::move(v))); }
    bool binary(Json::binary_t&) { return false; }  // never produced by JSON text

    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(Json::string_t& k) {
        Open& top = open_.back();
        if (!top.keys.insert(k).second) {
            DuplicateKey d;
            for (const Open& o : open_)
                if (&o != &open_.front()) d.path.push_back(o.name);
            d.key = k;
            result.duplicates.push_back(std::move(d));
        }
        top.pendingKey = std::move(k);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        result.syntaxError = e.what();
        return false;
    }

    JsonReadResult result;
    Json root;

private:
    struct Open {
        Json* node;
        std::string name;  // how the parent names it: a key or "#n"
        std::string pendingKey;
        std::size_t count = 0;
        std::unordered_set<std::string> keys;
        std::vector<std::pair<std::string, Json>> members;  // of an object, until it closes
    };

    // Where the next value goes, and the name it gets in a path.
    Json* place(Json&& v, std::string* name) {
        if (open_.empty()) {
            root = std::move(v);
            return &root;
        }
        Open& top = open_.back();
        if (top.node->is_array()) {
            auto& arr = top.node->get_ref<Json::array_t&>();
            arr.push_back(std::move(v));
            if (name) *name = "#" + std::to_string(++top.count);
            return &arr.back();
        }
        // A key given twice is kept twice: the file is rejected anyway, and
        // the reader then checks both values.
        top.members.emplace_back(top.pendingKey, std::move(v));
        if (name) *name = top.pendingKey;
        return &top.members.back().second;
    }

    bool add(Json&& v) {
        place(std::move(v), nullptr);
        return true;
    }

    bool open(Json&& v) {
        if (static_cast<int>(open_.size()) >= maxNesting_) {
            result.tooDeep = true;
            return false;
        }
        std::string name;
        Json* node = place(std::move(v), &name);
        // Pointers into the tree stay valid: only the innermost open
        // container grows, and it is never an element of itself.
        open_.push_back(Open{node, std::move(name), {}, 0, {}, {}});
        return true;
    }

    bool close() {
        Open& top = open_.back();
        if (top.node->is_object()) {
            // An ordered object's entries have a const key, so growing it
            // would copy every value; it is filled once, at its final size.
            auto& obj = top.node->get_ref<Json::object_t&>();
            obj.reserve(top.members.size());
            for (auto& [key, value] : top.members) obj.Container::emplace_back(std::move(key), std::move(value));
        }
        open_.pop_back();
        return true;
    }

    int maxNesting_;
    std::vector<Open> open_;
};

}  // namespace

JsonReadResult readJson(std::string_view text, int maxNesting) {
    if (auto plain = readPlainJson(text, maxNesting)) {
        JsonReadResult out;
        out.root = std::move(*plain);
        return out;
    }
    return readFullJson(text, maxNesting);
}

JsonReadResult readFullJson(std::string_view text, int maxNesting) {
    TreeBuilder builder(maxNesting);
    const bool complete = Json::sax_parse(text.data(), text.data() + text.size(), &builder);
    JsonReadResult out = std::move(builder.result);
    if (complete) out.root = std::move(builder.root);
    return out;
}

}  // namespace platform::art_detail
