/*
 * Turns a record's values into lines of text and reads such text back. Both ways of reading share
 * one pass: salvageRecord walks the text line by line, keeps what parses and notes a problem for
 * what does not, and decodeRecord takes the result only when no problem was noted. Lines after the
 * header are split into words, the kind word choosing the parser, so a text form written here must
 * be one its reader accepts.
 */
#include "platform/services/record_text.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

namespace platform {

namespace {

constexpr std::string_view kHeader = "featherly-record 1";
constexpr std::string_view kEnd = "end";

std::string realText(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    char buf[64];
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out and
    // the result's error code needs no look.
    auto res = std::to_chars(buf, buf + sizeof buf, v);  // shortest exact form
    return std::string(buf, res.ptr);
}

// The kind word keeps the type apart from the digits: integer 1 becomes "int 1" and real 1 becomes
// "real 1", which read back as different values.
std::string valueText(const StoredValue& value) {
    return std::visit(
        [](auto v) -> std::string {
            using T = decltype(v);
            if constexpr (std::is_same_v<T, bool>)
                return v ? "flag true" : "flag false";
            else if constexpr (std::is_same_v<T, std::int32_t>)
                return "int " + std::to_string(v);
            else
                return "real " + realText(v);
        },
        value);
}

template <class T>
std::optional<T> readWhole(std::string_view text) {
    T out{};
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars stops at the first character it cannot use, so "12x" gives 12 with the pointer
    // short of the end; that is refused, as are an empty text, a leading '+' and a number out of
    // range.
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return out;
}

std::optional<double> readReal(std::string_view text) {
    if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (text == "inf") return std::numeric_limits<double>::infinity();
    if (text == "-inf") return -std::numeric_limits<double>::infinity();
    // from_chars also takes "nan", "infinity" and the like; only plain
    // decimal numbers are ours.
    if (text.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return std::nullopt;
    return readWhole<double>(text);
}

std::optional<StoredValue> readValue(std::string_view kind, std::string_view text, std::string* why) {
    if (kind == "flag") {
        if (text == "true") return StoredValue(true);
        if (text == "false") return StoredValue(false);
        *why = "flag \"" + std::string(text) + "\" is neither true nor false";
        return std::nullopt;
    }
    if (kind == "int") {
        if (auto v = readWhole<std::int32_t>(text)) return StoredValue(*v);
        *why = std::string("\"").append(text) + "\" is not a 32-bit integer";
        return std::nullopt;
    }
    if (kind == "real") {
        if (auto v = readReal(text)) return StoredValue(*v);
        *why = std::string("\"").append(text) + "\" is not a real number";
        return std::nullopt;
    }
    *why = "unknown kind \"" + std::string(kind) + "\" (flag, int or real)";
    return std::nullopt;
}

bool fail(std::string* error, std::string what) {
    if (error) *error = std::move(what);
    return false;
}

}  // namespace

std::string encodeRecord(const OrderedValues& values) {
    std::string out(kHeader);
    out += '\n';
    for (const auto& e : values.entries()) {
        out += e.key;
        out += ' ';
        out += valueText(e.value);
        out += '\n';
    }
    out += kEnd;
    out += '\n';
    return out;
}

RecordSalvage salvageRecord(std::string_view text) {
    RecordSalvage out;
    auto problem = [&](std::string what) { out.problems.push_back(std::move(what)); };
    if (text.size() > kMaxRecordBytes) {
        problem("larger than 1 MiB");
        return out;
    }
    if (text.empty()) {
        problem("empty file");
        return out;
    }

    std::size_t lineNo = 0;
    bool ended = false;
    bool reportedCrLf = false;
    bool cutLine = false;
    // Each round takes one line off the front before any branch can continue, so the loop comes to
    // an end.
    while (!text.empty()) {
        ++lineNo;
        auto nl = text.find('\n');
        bool cut = nl == std::string_view::npos;
        std::string_view line = text.substr(0, cut ? text.size() : nl);
        text.remove_prefix(cut ? text.size() : nl + 1);
        auto at = [&](std::string what) { return "line " + std::to_string(lineNo) + ": " + what; };
        // An editor may have rewritten the line ends; the lines still read.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
            if (!reportedCrLf) problem(at("ends in CR LF (lines end in LF alone)"));
            reportedCrLf = true;
        }

        if (lineNo == 1) {
            if (line != kHeader) {
                problem("not a featherly record (the first line is not \"" + std::string(kHeader) + "\")");
                return out;
            }
            out.ours = true;
            continue;
        }
        if (line.find('\0') != std::string_view::npos) {
            problem(at("holds a NUL byte"));
            continue;
        }
        // A cut last line is dropped even if it looks whole: "gems int 120" may have lost a digit,
        // and nothing in it would tell 120 from 1200. An "end" without its line end counts as cut
        // too.
        if (cut) {
            problem(at("cut short (no line end)"));
            cutLine = true;
            continue;
        }
        if (ended) {
            problem(at("text after the end line"));
            break;
        }
        if (line == kEnd) {
            ended = true;
            continue;
        }
        // For "bonus flag false" the spaces are at 5 and 10: the key is the first 5 characters,
        // the kind the 4 from 6 on, the value the rest from 11. A third space refuses the line.
        auto sp1 = line.find(' ');
        auto sp2 = sp1 == std::string_view::npos ? sp1 : line.find(' ', sp1 + 1);
        if (sp2 == std::string_view::npos || line.find(' ', sp2 + 1) != std::string_view::npos) {
            problem(at("expected \"key kind value\""));
            continue;
        }
        std::string_view key = line.substr(0, sp1);
        std::string_view kind = line.substr(sp1 + 1, sp2 - sp1 - 1);
        std::string_view value = line.substr(sp2 + 1);
        if (!isValidRecordKey(key)) {
            problem(at("bad key"));
            continue;
        }
        std::string why;
        auto parsed = readValue(kind, value, &why);
        if (!parsed) {
            problem(at("key \"" + std::string(key) + "\": " + why));
            continue;
        }
        // The first value of a key is the one kept; a later one is reported.
        if (out.values.has(key)) {
            problem(at("key \"" + std::string(key) + "\" appears twice (the first value is kept)"));
            continue;
        }
        out.values.set(key, *parsed);
    }
    // A cut line has already told that the file stops early, so the missing end is not reported a
    // second time.
    if (!ended && !cutLine) problem("cut short (no \"end\" line)");
    return out;
}

std::optional<OrderedValues> decodeRecord(std::string_view text, std::string* error) {
    // The first problem found is the one told, and even a mild one such as CR LF line ends gives
    // no values here.
    RecordSalvage read = salvageRecord(text);
    if (!read.problems.empty()) {
        fail(error, read.problems.front());
        return std::nullopt;
    }
    return std::move(read.values);
}

}  // namespace platform
