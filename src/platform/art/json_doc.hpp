#pragma once
// A JSON document that is read once and then only looked at: every value in
// one array, in text order, strings viewed where they were read. The art
// reader walks this instead of a tree of separately allocated values, whose
// building and tearing down cost more than checking the whole file.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/art_json.hpp"

namespace platform::art_detail {

// Whole numbers as the full reader keeps them: unsigned when not negative.
enum class JsonKind : std::uint8_t { Null, Boolean, Unsigned, Integer, Real, String, Array, Object };

struct JsonNode {
    JsonKind kind = JsonKind::Null;
    bool flag = false;
    std::uint32_t size = 0;   // members or items
    std::uint32_t first = 0;  // the first of them, when there are any
    std::uint32_t next = 0;   // the next member or item of the parent; 0 after the last
    std::string_view key;     // a member's key
    std::string_view text;    // a string's text
    union {
        std::uint64_t u;
        std::int64_t i;
        double d;
    } number{};
};

class JsonDoc;

// One value of a document, or none (false) where a lookup found nothing.
class JsonRef {
public:
    JsonRef() = default;
    JsonRef(const JsonDoc* doc, std::uint32_t at) : doc_(doc), at_(at) {}

    explicit operator bool() const { return doc_ != nullptr; }
    JsonKind kind() const { return node().kind; }
    bool isObject() const { return kind() == JsonKind::Object; }
    bool isArray() const { return kind() == JsonKind::Array; }
    bool isString() const { return kind() == JsonKind::String; }
    bool isBoolean() const { return kind() == JsonKind::Boolean; }
    bool isNumber() const {
        return kind() == JsonKind::Unsigned || kind() == JsonKind::Integer || kind() == JsonKind::Real;
    }

    bool boolean() const { return node().flag; }
    std::uint64_t unsignedValue() const { return node().number.u; }
    std::int64_t integerValue() const { return node().number.i; }
    // Any number as a real, as the full reader's get<double> gives it.
    double real() const;
    std::string_view string() const { return node().text; }
    // The key this value has in its object.
    std::string_view key() const { return node().key; }
    std::size_t size() const { return node().size; }
    JsonRef operator[](std::size_t index) const;

    // The members of an object or items of an array, in text order.
    class Iterator {
    public:
        Iterator(const JsonDoc* doc, std::uint32_t at) : doc_(doc), at_(at) {}
        JsonRef operator*() const { return {doc_, at_}; }
        Iterator& operator++();
        bool operator!=(const Iterator& o) const { return at_ != o.at_; }

    private:
        const JsonDoc* doc_;
        std::uint32_t at_;
    };
    Iterator begin() const { return {doc_, node().size ? node().first : 0}; }
    Iterator end() const { return {doc_, 0}; }

private:
    const JsonNode& node() const;

    const JsonDoc* doc_ = nullptr;
    std::uint32_t at_ = 0;
};

class JsonDoc {
public:
    JsonRef root() const { return {this, 0}; }
    const JsonNode& node(std::uint32_t at) const { return nodes[at]; }

    std::vector<JsonNode> nodes;    // the root first, then each value's members before its next sibling
    std::deque<std::string> owned;  // text that is not as the file writes it (escapes, a copied tree)
};

inline const JsonNode& JsonRef::node() const { return doc_->node(at_); }

inline JsonRef::Iterator& JsonRef::Iterator::operator++() {
    at_ = doc_->node(at_).next;
    return *this;
}

// The document of a tree the full reader built (keys given twice kept twice).
JsonDoc docFromTree(const Json& root);
// The full reader's tree of a value.
Json treeFromDoc(JsonRef value);

}  // namespace platform::art_detail
