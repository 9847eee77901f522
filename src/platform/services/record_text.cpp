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
    auto res = std::to_chars(buf, buf + sizeof buf, v);  // shortest exact form
    return std::string(buf, res.ptr);
}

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

std::optional<OrderedValues> decodeRecord(std::string_view text, std::string* error) {
    auto damaged = [&](std::string what) {
        fail(error, std::move(what));
        return std::nullopt;
    };
    if (text.size() > kMaxRecordBytes) return damaged("larger than 1 MiB");
    if (text.find('\0') != std::string_view::npos) return damaged("holds a NUL byte");

    OrderedValues values;
    std::size_t lineNo = 0;
    bool ended = false;
    while (!text.empty()) {
        ++lineNo;
        auto nl = text.find('\n');
        if (nl == std::string_view::npos) return damaged("line " + std::to_string(lineNo) + ": cut short (no line end)");
        std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl + 1);
        auto at = [&](std::string what) { return "line " + std::to_string(lineNo) + ": " + what; };

        if (ended) return damaged(at("text after the end line"));
        if (lineNo == 1) {
            if (line != kHeader) return damaged("not a featherly record (the first line is not \"" + std::string(kHeader) + "\")");
            continue;
        }
        if (line == kEnd) {
            ended = true;
            continue;
        }
        auto sp1 = line.find(' ');
        auto sp2 = sp1 == std::string_view::npos ? sp1 : line.find(' ', sp1 + 1);
        if (sp2 == std::string_view::npos || line.find(' ', sp2 + 1) != std::string_view::npos)
            return damaged(at("expected \"key kind value\""));
        std::string_view key = line.substr(0, sp1);
        std::string_view kind = line.substr(sp1 + 1, sp2 - sp1 - 1);
        std::string_view value = line.substr(sp2 + 1);
        if (!isValidRecordKey(key)) return damaged(at("bad key \"" + std::string(key) + "\""));
        std::string why;
        auto parsed = readValue(kind, value, &why);
        if (!parsed) return damaged(at(why));
        if (!values.set(key, *parsed)) return damaged(at("key \"" + std::string(key) + "\" appears twice"));
    }
    if (lineNo == 0) return damaged("empty file");
    if (!ended) return damaged("cut short (no \"end\" line)");
    return values;
}

}  // namespace platform
