#include "platform/art/json_doc.hpp"

#include <utility>

namespace platform::art_detail {

double JsonRef::real() const {
    switch (kind()) {
        case JsonKind::Unsigned: return static_cast<double>(node().number.u);
        case JsonKind::Integer: return static_cast<double>(node().number.i);
        case JsonKind::Real: return node().number.d;
        default: return 0;
    }
}

JsonRef JsonRef::operator[](std::size_t index) const {
    auto it = begin();
    for (std::size_t i = 0; i < index && it != end(); ++i) ++it;
    return *it;
}

namespace {

class TreeCopier {
public:
    explicit TreeCopier(JsonDoc& doc) : doc_(doc) {}

    void copy(const Json& v, std::uint32_t at) {
        switch (v.type()) {
            case Json::value_t::boolean: kind(at, JsonKind::Boolean).flag = v.get<bool>(); return;
            case Json::value_t::number_unsigned: kind(at, JsonKind::Unsigned).number.u = v.get<std::uint64_t>(); return;
            case Json::value_t::number_integer: kind(at, JsonKind::Integer).number.i = v.get<std::int64_t>(); return;
            case Json::value_t::number_float: kind(at, JsonKind::Real).number.d = v.get<double>(); return;
            case Json::value_t::string:
                kind(at, JsonKind::String).text = doc_.owned.emplace_back(v.get_ref<const std::string&>());
                return;
            case Json::value_t::array: {
                kind(at, JsonKind::Array);
                std::uint32_t last = 0;
                for (const Json& item : v) copy(item, append(at, last));
                return;
            }
            case Json::value_t::object: {
                kind(at, JsonKind::Object);
                std::uint32_t last = 0;
                for (const auto& [key, value] : v.get_ref<const Json::object_t&>()) {
                    const std::uint32_t member = append(at, last);
                    doc_.nodes[member].key = doc_.owned.emplace_back(key);
                    copy(value, member);
                }
                return;
            }
            default: return;  // null, and binary, which JSON text never gives
        }
    }

private:
    JsonNode& kind(std::uint32_t at, JsonKind k) {
        doc_.nodes[at].kind = k;
        return doc_.nodes[at];
    }

    // A new last member or item of the container at `parent`.
    std::uint32_t append(std::uint32_t parent, std::uint32_t& last) {
        const auto at = static_cast<std::uint32_t>(doc_.nodes.size());
        doc_.nodes.emplace_back();
        if (last)
            doc_.nodes[last].next = at;
        else
            doc_.nodes[parent].first = at;
        ++doc_.nodes[parent].size;
        last = at;
        return at;
    }

    JsonDoc& doc_;
};

}  // namespace

JsonDoc docFromTree(const Json& root) {
    JsonDoc doc;
    doc.nodes.emplace_back();
    TreeCopier(doc).copy(root, 0);
    return doc;
}

Json treeFromDoc(JsonRef v) {
    switch (v.kind()) {
        case JsonKind::Null: return Json(nullptr);
        case JsonKind::Boolean: return Json(v.boolean());
        case JsonKind::Unsigned: return Json(v.unsignedValue());
        case JsonKind::Integer: return Json(v.integerValue());
        case JsonKind::Real: return Json(v.real());
        case JsonKind::String: return Json(std::string(v.string()));
        case JsonKind::Array: {
            Json out = Json::array();
            auto& arr = out.get_ref<Json::array_t&>();
            arr.reserve(v.size());
            for (JsonRef item : v) arr.push_back(treeFromDoc(item));
            return out;
        }
        case JsonKind::Object: {
            // An ordered object's entries have a const key, so growing it
            // would copy every value; it is filled once, at its final size.
            Json out = Json::object();
            auto& obj = out.get_ref<Json::object_t&>();
            obj.reserve(v.size());
            for (JsonRef m : v) obj.Container::emplace_back(std::string(m.key()), treeFromDoc(m));
            return out;
        }
    }
    return Json();
}

}  // namespace platform::art_detail
