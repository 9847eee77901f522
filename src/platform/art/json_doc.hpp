#pragma once
// A JSON document as simdjson parsed it, looked at through small handles:
// the art reader and the link table walk the parser's own tape, so a file
// is parsed once and no tree of values is built beside it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include <simdjson.h>

namespace platform::art_detail {

// Whole numbers as simdjson keeps them: signed when they fit, else unsigned.
enum class JsonKind : std::uint8_t { Null, Boolean, Unsigned, Integer, Real, String, Array, Object };

// One value of a document, or none (false) where a lookup found nothing.
// Small and inline: the readers ask each value its kind several times.
class JsonRef {
public:
    JsonRef() = default;
    explicit JsonRef(simdjson::dom::element value, std::string_view key = {}) : value_(value), key_(key), set_(true) {}

    explicit operator bool() const { return set_; }
    JsonKind kind() const;
    bool isObject() const { return set_ && value_.is_object(); }
    bool isArray() const { return set_ && value_.is_array(); }
    bool isString() const { return set_ && value_.is_string(); }
    bool isBoolean() const { return set_ && value_.is_bool(); }
    bool isNumber() const { return set_ && value_.is_number(); }

    bool boolean() const { return isBoolean() && held(value_.get_bool()); }
    std::uint64_t unsignedValue() const { return kind() == JsonKind::Unsigned ? held(value_.get_uint64()) : 0; }
    std::int64_t integerValue() const { return kind() == JsonKind::Integer ? held(value_.get_int64()) : 0; }
    // Any number as a real.
    double real() const;
    std::string_view string() const { return isString() ? held(value_.get_string()) : std::string_view(); }
    // The key this value has in its object.
    std::string_view key() const { return key_; }
    // Members or items; 0 for a scalar.
    std::size_t size() const;
    JsonRef operator[](std::size_t index) const;

    // The members of an object or items of an array, in text order (a key
    // given twice is met twice).
    class Iterator {
    public:
        explicit Iterator(simdjson::dom::object::iterator member) : member_(member), object_(true) {}
        explicit Iterator(simdjson::dom::array::iterator item = {}) : item_(item) {}
        JsonRef operator*() const { return object_ ? JsonRef(member_.value(), member_.key()) : JsonRef(*item_); }
        Iterator& operator++() {
            if (object_)
                ++member_;
            else
                ++item_;
            return *this;
        }
        bool operator!=(const Iterator& o) const { return object_ ? member_ != o.member_ : item_ != o.item_; }

    private:
        simdjson::dom::object::iterator member_;
        simdjson::dom::array::iterator item_;
        bool object_ = false;
    };
    Iterator begin() const;
    Iterator end() const;

private:
    // The value a result holds, its kind checked first; kept in a named
    // result so that what it refers to outlives the use.
    template <class T>
    static T held(const simdjson::simdjson_result<T>& result) {
        return result.value_unsafe();
    }

    simdjson::dom::element value_;
    std::string_view key_;
    bool set_ = false;
};

inline JsonKind JsonRef::kind() const {
    using simdjson::dom::element_type;
    if (!set_) return JsonKind::Null;
    switch (value_.type()) {
        case element_type::ARRAY: return JsonKind::Array;
        case element_type::OBJECT: return JsonKind::Object;
        case element_type::INT64: return JsonKind::Integer;
        case element_type::UINT64: return JsonKind::Unsigned;
        case element_type::DOUBLE: return JsonKind::Real;
        case element_type::STRING: return JsonKind::String;
        case element_type::BOOL: return JsonKind::Boolean;
        case element_type::NULL_VALUE: return JsonKind::Null;
    }
    return JsonKind::Null;
}

inline double JsonRef::real() const { return isNumber() ? held(value_.get_double()) : 0; }

inline std::size_t JsonRef::size() const {
    if (isObject()) return held(value_.get_object()).size();
    if (isArray()) return held(value_.get_array()).size();
    return 0;
}

inline JsonRef JsonRef::operator[](std::size_t index) const {
    if (!isArray()) return {};
    const auto item = held(value_.get_array()).at(index);
    if (item.error()) return {};
    return JsonRef(item.value_unsafe());
}

inline JsonRef::Iterator JsonRef::begin() const {
    if (isObject()) return Iterator(held(value_.get_object()).begin());
    if (isArray()) return Iterator(held(value_.get_array()).begin());
    return Iterator();
}

inline JsonRef::Iterator JsonRef::end() const {
    if (isObject()) return Iterator(held(value_.get_object()).end());
    if (isArray()) return Iterator(held(value_.get_array()).end());
    return Iterator();
}

// The parser holds the values, so the document keeps it: its handles stay
// good as long as the document lives.
class JsonDoc {
public:
    JsonDoc(std::unique_ptr<simdjson::dom::parser> parser, simdjson::dom::element root)
        : parser_(std::move(parser)), root_(root) {}
    JsonDoc(JsonDoc&&) = default;
    JsonDoc& operator=(JsonDoc&&) = default;
    // Gives the parser back for the next document.
    ~JsonDoc();

    JsonRef root() const { return JsonRef(root_); }
    simdjson::dom::element rootElement() const { return root_; }

    // A parser for `maxNesting` levels: the one the last document of this
    // thread gave back, whose room has grown to the largest file read so
    // far, or a new one. Reusing it spares allocating and touching that
    // room again for each of the dozen files a start reads.
    static std::unique_ptr<simdjson::dom::parser> parser(std::size_t maxNesting);
    static void giveBack(std::unique_ptr<simdjson::dom::parser> parser);

private:
    std::unique_ptr<simdjson::dom::parser> parser_;
    simdjson::dom::element root_;
};

}  // namespace platform::art_detail
