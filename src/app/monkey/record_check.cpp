/*
 * Turns a record file into a coin total and a bit set of finished levels, and compares two such
 * readings. Reading goes in stages (file, text, keys with their types, key count), and the first
 * failure returns with `problem` set and `progress` empty. Only a record that passes them all is
 * reduced to the two values progressLost compares.
 */
#include "app/monkey/record_check.hpp"

#include <array>
#include <variant>

#include "platform/services/file_io.hpp"
#include "platform/services/record_text.hpp"

namespace app::monkey {

namespace {

enum class Kind { Flag, Int, Real };

struct Key {
    const char* name;
    Kind kind;
};

// The game's record, key by key. Written here again on purpose: the check
// must not trust the code it checks.
constexpr std::array<Key, 19> kRecordKeys{{
    {"numberOfDiamonds", Kind::Int},   {"bonus", Kind::Flag},
    {"isLevel1Played", Kind::Flag},    {"isLevel2Played", Kind::Flag},
    {"isLevel3Played", Kind::Flag},    {"isLevel4Played", Kind::Flag},
    {"isLevel5Played", Kind::Flag},    {"isLevel6Played", Kind::Flag},
    {"isLevel7Played", Kind::Flag},    {"isLevel8Played", Kind::Flag},
    {"isLevel9Played", Kind::Flag},    {"SpinTimerStarted1", Kind::Flag},
    {"FreeSpinStart", Kind::Real},     {"FreeSpinEnd", Kind::Real},
    {"FreeSpinCount", Kind::Int},      {"SpinTimerStarted2", Kind::Flag},
    {"VideoSpinStart", Kind::Real},    {"VideoSpinEnd", Kind::Real},
    {"VideoSpinCount", Kind::Int},
}};

// Tests which alternative the variant holds, with no conversion: a whole number stored as an
// integer fails where a real is expected.
bool ofKind(const platform::StoredValue& v, Kind k) {
    switch (k) {
        case Kind::Flag: return std::holds_alternative<bool>(v);
        case Kind::Int: return std::holds_alternative<std::int32_t>(v);
        case Kind::Real: return std::holds_alternative<double>(v);
    }
    return false;
}

const char* kindWord(Kind k) {
    switch (k) {
        case Kind::Flag: return "a flag";
        case Kind::Int: return "an integer";
        case Kind::Real: return "a real";
    }
    return "?";
}

}  // namespace

RecordReading readRecordFile(const std::filesystem::path& file) {
    RecordReading out;
    platform::FileRead read = platform::readSmallFile(file, platform::kMaxRecordBytes);
    // An absent file sets its own flag besides the problem text, so a caller can tell it from a
    // damaged one.
    if (read.status == platform::FileRead::Status::Missing) {
        out.missing = true;
        out.problem = file.string() + " does not exist";
        return out;
    }
    if (read.status != platform::FileRead::Status::Ok) {
        out.problem = read.error;
        return out;
    }
    std::string why;
    auto values = platform::decodeRecord(read.contents, &why);
    if (!values) {
        out.problem = file.string() + " does not parse: " + why;
        return out;
    }
    StoredProgress p;
    for (const Key& k : kRecordKeys) {
        const platform::StoredValue* v = values->find(k.name);
        if (!v) {
            out.problem = file.string() + " has no key " + k.name;
            return out;
        }
        if (!ofKind(*v, k.kind)) {
            out.problem = file.string() + ": key " + k.name + " is not " + kindWord(k.kind);
            return out;
        }
    }
    // Every name in the table was found above, so a different count here means entries the table
    // does not list.
    if (values->entries().size() != kRecordKeys.size()) {
        out.problem = file.string() + " holds " + std::to_string(values->entries().size()) +
                      " keys instead of the record's " + std::to_string(kRecordKeys.size());
        return out;
    }
    // The loop above has proved these keys present and of these types; without it the dereference
    // could meet null or std::get could throw.
    p.coins = std::get<std::int32_t>(*values->find("numberOfDiamonds"));
    for (int n = 1; n <= 9; ++n) {
        std::string key = "isLevel" + std::to_string(n) + "Played";
        if (std::get<bool>(*values->find(key))) p.levelsDone |= 1u << (n - 1);
    }
    out.progress = p;
    return out;
}

std::string progressLost(const StoredProgress& before, const StoredProgress& now) {
    if (now.coins < before.coins)
        return "the stored coin total fell from " + std::to_string(before.coins) + " to " + std::to_string(now.coins);
    // Keeps the bits set before and clear now, so newly finished levels drop out. With 0b101
    // before and 0b011 now, 0b100 is left and level 3 is named. Of several lost levels, the lowest
    // is reported.
    unsigned lost = before.levelsDone & ~now.levelsDone;
    for (int n = 1; n <= 9; ++n)
        if (lost & (1u << (n - 1))) return "level " + std::to_string(n) + " is no longer stored as completed";
    return {};
}

}  // namespace app::monkey
