/*
 * Turns a parser's error code into words and a line and column. The codes for ill-formed UTF-8 and
 * broken strings are placed by scanning the bytes of the text, while most others send a Walker
 * through a padded copy, reading value after value until one fails. The Walker remembers where the
 * latest key or value began, and the kind of error decides whether that place or the one where
 * reading halted is told. Offsets count from the start of the whole text, not of the copy, so that
 * describeFault can work out the line and column at the end.
 */
#include "platform/art/json_fault.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <system_error>

namespace platform::art_detail {
namespace {

namespace ondemand = simdjson::ondemand;

struct Fault {
    std::size_t offset;  // into the whole text; its size for the end
    std::string words;
};

// "at line 3, column 9", both counted from 1, columns in bytes.
std::string place(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, offset);
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    const std::size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
    return "at line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

std::string hexByte(unsigned char c) {
    // Two for "0x", two digits and the closing null.
    char out[5];
    std::snprintf(out, sizeof out, "0x%02X", c);
    return out;
}

// What stands at `offset` where something else was due.
Fault unexpected(std::string_view text, std::size_t offset) {
    // Anything at or past the end is pulled back to the size, which also keeps the read below
    // within the text.
    if (offset >= text.size()) return {text.size(), "unexpected end of input"};
    const auto c = static_cast<unsigned char>(text[offset]);
    // Only printable ASCII is quoted as itself; control characters, DEL and bytes from 0x80 up are
    // spelt in hex, so the message stays readable.
    if (c >= 0x20 && c < 0x7f) return {offset, std::string("unexpected '") + static_cast<char>(c) + "'"};
    return {offset, "unexpected byte " + hexByte(c)};
}

// The first character that is not UTF-8: the longest valid beginning is
// searched for, cut only before a byte that starts a character (a cut
// there cannot split one, so the beginnings that pass are exactly those
// before the first fault).
std::size_t firstBadUtf8(std::string_view text) {
    // The end of the text counts as a cut too. Elsewhere the top two bits tell: 10 marks a byte
    // that continues a character.
    const auto startsCharacter = [&](std::size_t at) {
        return at == text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
    };
    // The empty beginning passes and the whole text is taken to fail, so this may be asked only of
    // a text already refused for its UTF-8.
    std::size_t good = 0, bad = text.size();  // a beginning that passes, one that fails
    while (bad - good > 1) {
        std::size_t mid = good + (bad - good) / 2;
        while (mid > good && !startsCharacter(mid)) --mid;
        if (mid == good) break;  // only continuation bytes after it: the fault is there
        if (simdjson::validate_utf8(text.data(), mid))
            good = mid;
        else
            bad = mid;
    }
    return good;
}

// A control character inside a string, or a string that never closes.
Fault stringFault(std::string_view text, std::size_t start) {
    // Scanning must begin outside a string, as each unescaped quote flips the state.
    bool inString = false, escaped = false;
    std::size_t opened = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!inString) {
            if (c == '"') inString = true, opened = i;
            continue;
        }
        // Tested before the escape state, so a raw newline right after a backslash is still
        // reported as a control character.
        if (c < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "U+%04X", c);
            return {i, std::string("unescaped control character ") + code + " in a string"};
        }
        // An escaped character is passed over whatever it is: \" does not close the string, and in
        // \\" the second backslash is used up, so the quote does close it.
        if (escaped)
            escaped = false;
        else if (c == '\\')
            escaped = true;
        else if (c == '"')
            inString = false;
    }
    // The opening quote is told rather than the end of the text, where the missing quote was
    // merely noticed.
    if (inString) return {opened, "a string without its closing quote"};
    return {text.size(), "unexpected end of input"};
}

// The number that starts at `offset`: too large, not a number, or a good
// number that something wrong follows.
Fault numberFault(std::string_view text, std::size_t offset) {
    // Takes every character a number could contain, in any order, so "1.2.3" is judged as one
    // token.
    std::size_t end = offset;
    while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '-' ||
                                 text[end] == '+' || text[end] == '.' || text[end] == 'e' || text[end] == 'E'))
        ++end;
    const std::string_view token = text.substr(offset, end - offset);
    simdjson::dom::parser alone;
    simdjson::dom::element ignored;
    // A token that parses by itself is a good number, so the fault is what follows: for "12x" this
    // tells of the 'x'.
    if (!alone.parse(token.data(), token.size()).get(ignored)) return unexpected(text, end);
    double value{};
    const auto [stop, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    const std::string_view digits = token.substr(token.starts_with('-') ? 1 : 0);
    // A refused whole number that from_chars can still read as a double was too large for 64 bits,
    // as 100000000000000000000 is. A leading zero rules this out, so "007" stays an invalid
    // number.
    const bool wholeNumber = !digits.empty() && digits[0] != '0' &&
                             std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    // from_chars must have used the whole token: "1e999" is read to its end and overflows, while
    // "1.2.3" stops after "1.2" and is invalid.
    if (stop == token.data() + token.size() && (ec == std::errc::result_out_of_range || wholeNumber))
        return {offset, "number overflow"};
    return {offset, "invalid number"};
}

// Walks every value the way the parser would, keeping the place of the
// value or key it reads, until the fault.
class Walker {
public:
    Walker(std::string_view text, std::size_t start, const simdjson::padded_string& body,
           simdjson::error_code parserSaid)
        : text_(text), start_(start), body_(body), parserSaid_(parserSaid) {}

    // A scalar root takes its own path because simdjson does not hand out a scalar document as a
    // value.
    Fault find(ondemand::document& doc) {
        bool scalar = false;
        simdjson::error_code error = doc.is_scalar().get(scalar);
        if (!error) {
            if (scalar) {
                const char* here = nullptr;
                if (!doc.current_location().get(here)) at_ = here;
                error = readScalar(doc);
            } else {
                ondemand::value root;
                error = doc.get_value().get(root);
                if (!error) error = visit(root);
            }
        }
        const char* where = nullptr;
        // When the document cannot tell its place any more, the end of the text stands in for it.
        const bool placed = !doc.current_location().get(where);
        return fault(error, placed ? offsetOf(where) : text_.size());
    }

private:
    std::size_t offsetOf(const char* p) const {
        // Pointers lead into the copy, which begins at start_: with a start of 3, byte 10 of the
        // copy is offset 13. The cap keeps a pointer into the padding from passing the end.
        return std::min(start_ + static_cast<std::size_t>(p - body_.data()), text_.size());
    }

    // Faults of a single token are placed where that token began, those of structure where reading
    // halted.
    Fault fault(simdjson::error_code error, std::size_t current) const {
        const std::size_t value = at_ ? offsetOf(at_) : current;
        switch (error) {
            case simdjson::NUMBER_ERROR: return numberFault(text_, value);
            case simdjson::STRING_ERROR: return {value, "invalid escape in a string"};
            case simdjson::INCORRECT_TYPE:
            case simdjson::T_ATOM_ERROR:
            case simdjson::F_ATOM_ERROR:
            case simdjson::N_ATOM_ERROR: return {value, "invalid literal"};
            case simdjson::SUCCESS:  // the document is whole: something follows it
                // The walk found nothing wrong and nothing is left over, so the first parser's own
                // message is given.
                if (current >= text_.size()) return {current, simdjson::error_message(parserSaid_)};
                return unexpected(text_, current);
            case simdjson::TAPE_ERROR:
            case simdjson::INCOMPLETE_ARRAY_OR_OBJECT:
            case simdjson::TRAILING_CONTENT: return unexpected(text_, current);
            default: return {current, simdjson::error_message(error)};
        }
    }

    // Serves both a document and a value. The results are dropped: on-demand parsing checks a
    // scalar only when it is read, so the reading itself is the test.
    template <class Scalar>
    simdjson::error_code readScalar(Scalar& v) {
        ondemand::json_type type;
        if (auto error = v.type().get(type)) return error;
        switch (type) {
            case ondemand::json_type::number: {
                ondemand::number n;
                return v.get_number().get(n);
            }
            case ondemand::json_type::string: {
                std::string_view s;
                return v.get_string().get(s);
            }
            case ondemand::json_type::boolean: {
                bool b;
                return v.get_bool().get(b);
            }
            default: {
                bool null = false;
                if (auto error = v.is_null().get(null)) return error;
                return null ? simdjson::SUCCESS : simdjson::N_ATOM_ERROR;
            }
        }
    }

    simdjson::error_code visit(ondemand::value v) {
        const char* here = nullptr;
        // Noted before the value is touched, since reading moves the place onward.
        if (!v.current_location().get(here)) at_ = here;
        ondemand::json_type type;
        if (auto error = v.type().get(type)) return error;
        if (type == ondemand::json_type::object) {
            ondemand::object members;
            if (auto error = v.get_object().get(members)) return error;
            for (auto m : members) {
                ondemand::field member;
                if (auto error = std::move(m).get(member)) return error;
                at_ = member.key().raw() - 1;  // its opening quote
                std::string_view key;
                // A bad escape in a key shows only when the key is unescaped.
                if (auto error = member.unescaped_key().get(key)) return error;
                if (auto error = visit(member.value())) return error;
            }
            return simdjson::SUCCESS;
        }
        if (type == ondemand::json_type::array) {
            ondemand::array items;
            if (auto error = v.get_array().get(items)) return error;
            for (auto i : items) {
                ondemand::value item;
                if (auto error = std::move(i).get(item)) return error;
                if (auto error = visit(item)) return error;
            }
            return simdjson::SUCCESS;
        }
        return readScalar(v);
    }

    std::string_view text_;
    // Where the document begins in text_, and so where body_ was copied from.
    std::size_t start_;
    // Held by reference, and at_ points into it, so the copy must outlive the walker.
    const simdjson::padded_string& body_;
    simdjson::error_code parserSaid_;
    const char* at_ = nullptr;  // the value or key being read
};

// The first codes return early because a byte scan is enough to place them; the walk is for the
// rest.
Fault locate(std::string_view text, std::size_t start, simdjson::error_code error, int maxNesting) {
    switch (error) {
        case simdjson::UTF8_ERROR: return {start + firstBadUtf8(text.substr(start)), "ill-formed UTF-8"};
        case simdjson::UNESCAPED_CHARS:
        case simdjson::UNCLOSED_STRING: return stringFault(text, start);
        case simdjson::EMPTY: return {text.size(), "unexpected end of input"};
        default: break;
    }
    const simdjson::padded_string body(text.substr(start));
    ondemand::parser parser;
    // A cap of zero or less is raised to 1, as a negative one would turn into a huge size. If no
    // room can be had, the original error is told without a place of its own.
    if (parser.allocate(body.size(), static_cast<std::size_t>(std::max(maxNesting, 1))))
        return {text.size(), simdjson::error_message(error)};
    ondemand::document doc;
    if (auto walkError = parser.iterate(body).get(doc)) return {text.size(), simdjson::error_message(walkError)};
    return Walker(text, start, body, error).find(doc);
}

}  // namespace

// The start must not lie past the end of the text, or substr throws. Columns on the first line
// include the bytes before the start, so a three-byte mark shifts them by 3.
std::string describeFault(std::string_view text, std::size_t start, simdjson::error_code error, int maxNesting) {
    const Fault f = locate(text, start, error, maxNesting);
    return f.words + " " + place(text, f.offset);
}

}  // namespace platform::art_detail
