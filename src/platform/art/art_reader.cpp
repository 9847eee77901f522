/*
 * Turns a parsed art document into an ArtFile by walking it from the top: the file, its classes,
 * then each class's labels, box and children. A wrong value is reported to Problems and replaced
 * by a default or left out, and reading goes on, so one run gathers the mistakes of many entries.
 * Class names are collected before the first class is read, which lets a child refer to a class
 * listed later. Sibling names are compared once a class's children are read, and cycles are looked
 * for once all classes are. Along the way KeysOnce counts the objects whose keys proved distinct.
 */
#include "platform/art/art_reader.hpp"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <span>
#include <unordered_set>

#include "platform/art/art_relations.hpp"

namespace platform::art_detail {
namespace {

using Keys = std::span<const std::string_view>;
constexpr std::array<std::string_view, 2> kFileKeys{"module", "classes"};
constexpr std::array<std::string_view, 6> kClassKeys{"frames", "labels", "box", "mouseEnabled", "mouseChildren",
                                                     "children"};
// The longest of the key lists. Fields sizes its slots by this one, so a list that outgrows it
// needs that array changed too. The order within a list matters as well: checkKeys suggests the
// first key that is close enough.
constexpr std::array<std::string_view, 14> kChildKeys{"name",     "class",    "text",  "frames",  "x",
                                                      "y",        "scaleX",   "scaleY", "rotation", "alpha",
                                                      "visible",  "box",      "mouseEnabled", "mouseChildren"};
constexpr std::array<std::string_view, 5> kBoxKeys{"x", "y", "w", "h", "color"};

// The first member of that name, or none.
JsonRef field(JsonRef obj, std::string_view key) {
    // A value that is not an object counts as lacking the key. An empty JsonRef tests false, which
    // is how callers tell absent from present.
    if (!obj.isObject()) return {};
    for (JsonRef m : obj)
        if (m.key() == key) return m;
    return {};
}

// Whether an object gives each of its keys once.
bool keysOnce(JsonRef obj) {
    // Up to 16 keys are compared with each other in a local array, at most 120 comparisons and no
    // allocation. Larger objects go through a hash set, so that the cost does not grow with the
    // square of the key count.
    constexpr std::size_t kComparedInLine = 16;
    if (obj.size() <= kComparedInLine) {
        std::array<std::string_view, kComparedInLine> seen;
        std::size_t n = 0;
        for (JsonRef m : obj) {
            if (std::find(seen.begin(), seen.begin() + n, m.key()) != seen.begin() + n) return false;
            seen[n++] = m.key();
        }
        return true;
    }
    std::unordered_set<std::string_view> seen;
    seen.reserve(obj.size());
    for (JsonRef m : obj)
        if (!seen.insert(m.key()).second) return false;
    return true;
}

// An object's members under the keys its reader knows, the first of each,
// found in one pass over the object rather than in one pass a key. An
// object of known keys, each given once, is counted in `once`.
class Fields {
public:
    // Unknown keys are only flagged here; the caller runs checkKeys when anyUnknown() holds. Such
    // an object stays out of `once` even if its keys are distinct, because repeats among unknown
    // keys are not looked for. Counting too few objects only costs the walk over the document,
    // while counting one too many would let a repeated key pass unnoticed.
    Fields(JsonRef obj, Keys known, KeysOnce& once) : known_(known) {
        bool twice = false;
        for (JsonRef m : obj) {
            const std::size_t k = indexOf(m.key());
            if (k == known_.size())
                unknown_ = true;
            else if (!slots_[k])
                slots_[k] = m;
            else
                twice = true;
        }
        if (!unknown_ && !twice) ++once.objects;
    }
    // None when absent (or not one of the known keys).
    JsonRef operator[](std::string_view key) const { return slots_[indexOf(key)]; }
    bool anyUnknown() const { return unknown_; }

private:
    // Length and first letter first: most keys differ there.
    std::size_t indexOf(std::string_view key) const {
        // Once the lengths match, an empty key means an empty known key, so testing for it keeps
        // [0] from reading an empty view. The list's size as a result marks an unknown key and is
        // also the index of a slot that is never filled: for a box that is slot 5, so operator[]
        // yields none.
        for (std::size_t i = 0; i < known_.size(); ++i)
            if (known_[i].size() == key.size() && (key.empty() || known_[i][0] == key[0]) && known_[i] == key) return i;
        return known_.size();
    }

    Keys known_;
    std::array<JsonRef, kChildKeys.size() + 1> slots_{};  // the last stays empty
    bool unknown_ = false;
};

// Only ASCII letters change, whatever the locale; other bytes pass through as they are.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& ch : out)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return out;
}

// Edit distance, for suggesting the key a typo meant.
std::size_t distance(std::string_view a, std::string_view b) {
    // One row of the usual table is enough: row[j] is the cost of turning the part of a read so
    // far into the first j letters of b, and diag saves the upper left value before it is
    // overwritten. "colour" is 1 from "color"; two swapped neighbours cost 2, as in "aplha" for
    // "alpha".
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diag = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            std::size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diag = up;
        }
    }
    return row[b.size()];
}

// Typos must not pass silently: a misspelt "mouseEnabled" would otherwise
// leave a button open to presses with nobody noticing.
void checkKeys(JsonRef obj, Keys known, const Where& where, const char* owner, Problems& p) {
    for (JsonRef m : obj) {
        const std::string_view key = m.key();
        if (std::find(known.begin(), known.end(), key) != known.end()) continue;
        std::string_view guess;
        // Each distance costs the product of the two lengths, so a long key gets no guess and the
        // message lists the known keys instead.
        if (key.size() <= 32) {
            // The first key in list order that fits is taken, not the nearest. Ignoring case
            // catches what the distance misses: "SCALEX" is 5 edits from "scaleX" but equal in
            // lower case.
            for (std::string_view k : known)
                if (lower(k) == lower(key) || distance(k, key) <= 2) {
                    guess = k;
                    break;
                }
        }
        std::string hint;
        if (!guess.empty()) {
            hint = "did you mean \"" + std::string(guess) + "\"?";
        } else {
            hint = std::string(owner) + " takes ";
            for (std::size_t i = 0; i < known.size(); ++i) hint += (i ? ", " : "") + std::string(known[i]);
        }
        p.add(where, "unknown key " + inQuotes(key) + " (" + hint + ")");
    }
}

// A whole number, also when written 2.0; huge values come back clamped, so
// that they still fail every range check.
std::optional<long long> wholeNumber(JsonRef v) {
    if (v.kind() == JsonKind::Unsigned) {
        auto u = v.unsignedValue();
        return u > static_cast<std::uint64_t>(LLONG_MAX) ? LLONG_MAX : static_cast<long long>(u);
    }
    if (v.kind() == JsonKind::Integer) return v.integerValue();
    if (v.kind() == JsonKind::Real) {
        double d = v.real();
        // 2.0 passes, while 2.5 fails because its floor is 2. NaN and infinity are refused before
        // any comparison or cast.
        if (!std::isfinite(d) || d != std::floor(d)) return std::nullopt;
        // Casting a double outside the range of long long is undefined, so the ends are cut off
        // first. 9e18 lies a little below LLONG_MAX, about 9.22e18, which a double cannot hold
        // exactly.
        if (d >= 9e18) return LLONG_MAX;
        if (d <= -9e18) return LLONG_MIN;
        return static_cast<long long>(d);
    }
    return std::nullopt;
}

// How a message names a key: "x", or box "w".
std::string fieldName(const char* owner, std::string_view key) {
    return *owner == '\0' ? "\"" + std::string(key) + "\"" : std::string(owner) + " \"" + std::string(key) + "\"";
}

// A finite number, or `fallback` when absent or wrong (wrong is reported).
double readNumber(const Fields& obj, std::string_view key, double fallback, const Where& where, const char* owner,
                  Problems& p) {
    const JsonRef v = obj[key];
    if (!v) return fallback;
    // Absent and wrong both give the fallback, so a caller cannot tell them apart by the result.
    // Refusing values that are not finite means that later comparisons, such as the range of
    // alpha, never meet NaN.
    if (!v.isNumber() || !std::isfinite(v.real())) {
        p.add(where, fieldName(owner, key) + " must be a number (found " + describe(v) + ")");
        return fallback;
    }
    return v.real();
}

// None stands for absent and for wrong, and only wrong is reported. The caller decides what none
// means: "visible" becomes true, while the mouse flags stay unset in the model.
std::optional<bool> readFlag(const Fields& obj, std::string_view key, const Where& where, Problems& p) {
    const JsonRef v = obj[key];
    if (!v) return std::nullopt;
    if (!v.isBoolean()) {
        p.add(where, fieldName("", key) + " must be true or false (found " + describe(v) + ")");
        return std::nullopt;
    }
    return v.boolean();
}

// Each digit multiplies the sum by 16 and adds itself, so "#ff8000" gives 0xff8000 with red in the
// high byte. Short forms such as "#fff" fail on the length.
std::optional<std::uint32_t> parseColor(std::string_view s) {
    if (s.size() != 7 || s[0] != '#') return std::nullopt;
    std::uint32_t rgb = 0;
    for (std::size_t i = 1; i < 7; ++i) {
        char ch = s[i];
        int digit = ch >= '0' && ch <= '9'   ? ch - '0'
                    : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                    : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                             : -1;
        if (digit < 0) return std::nullopt;
        rgb = rgb * 16 + static_cast<std::uint32_t>(digit);
    }
    return rgb;
}

// None means that there is no "box" or that it is not an object. Given an object, a box comes back
// whatever its fields hold, with wrong ones replaced, so that one bad field does not hide mistakes
// in the others.
std::optional<ArtBox> readBox(const Fields& owner, const Where& where, KeysOnce& once, Problems& p) {
    const JsonRef v = owner["box"];
    if (!v) return std::nullopt;
    if (!v.isObject()) {
        p.add(where, "\"box\" must be an object of x, y, w, h and color (found " + describe(v) + ")");
        return std::nullopt;
    }
    // Where keeps only a pointer to the callable, so the lambda needs a name and must outlive the
    // Where made from it. It extends the owner's text: "class Hero: " becomes "class Hero: box: ".
    const auto inBox = [&] { return where.text() + "box: "; };
    const Fields f(v, kBoxKeys, once);
    if (f.anyUnknown()) checkKeys(v, kBoxKeys, Where(inBox), "a box", p);
    ArtBox box;
    box.x = readNumber(f, "x", 0, where, "box", p);
    box.y = readNumber(f, "y", 0, where, "box", p);
    box.width = readNumber(f, "w", 0, where, "box", p);
    box.height = readNumber(f, "h", 0, where, "box", p);
    // A size below 0 can only come from the document, since the fallback is 0, so f[key] holds a
    // number to show. With "w": -5 the message says -5 and the box goes on with width 0.
    for (auto [key, size] : {std::pair{"w", &box.width}, std::pair{"h", &box.height}}) {
        if (*size < 0) {
            p.add(where, fieldName("box", key) + " must not be negative (found " + describe(f[key]) +
                             "; 0 draws nothing)");
            *size = 0;
        }
    }
    // A value that is not a string leaves rgb empty just as a malformed string does, so both share
    // one message and the box keeps its default color.
    if (const JsonRef c = f["color"]) {
        std::optional<std::uint32_t> rgb;
        if (c.isString()) rgb = parseColor(c.string());
        if (rgb)
            box.color = *rgb;
        else
            p.add(where, "box \"color\" must be \"#rrggbb\", six hex digits (found " + describe(c) + ")");
    }
    return box;
}

// Total frames of a class; 0 when wrong, which turns off the range checks
// that depend on it (one mistake, one message).
int readFrameCount(const Fields& cls, const Where& where, Problems& p) {
    // Absent means a single frame and keeps the range checks on, unlike the 0 for a wrong count.
    // The limits are tested on the long long before it is narrowed to int, so a huge number cannot
    // wrap into a plausible count.
    const JsonRef v = cls["frames"];
    if (!v) return 1;
    auto n = wholeNumber(v);
    if (!n || *n < 1 || *n > kMaxArtFrames) {
        p.add(where, "\"frames\" must be a whole number from 1 to " + std::to_string(kMaxArtFrames) +
                         ", the class's frame count (found " + describe(v) + ")");
        return 0;
    }
    return static_cast<int>(*n);
}

void readLabels(const Fields& cls, int frames, ArtClass& out, const Where& where, KeysOnce& once, Problems& p) {
    const JsonRef v = cls["labels"];
    if (!v) return;
    if (!v.isObject()) {
        p.add(where, "\"labels\" must be an object of label name -> frame (found " + describe(v) + ")");
        return;
    }
    // Label names are free, so Fields with its fixed list cannot serve here and all keys are
    // compared with each other. A repeat is not reported at this point; the object merely stays
    // out of the count.
    if (keysOnce(v)) ++once.objects;
    for (JsonRef at : v) {
        const std::string_view name = at.key();
        if (name.empty()) {
            p.add(where, "a label has an empty name (give it one, or remove it)");
            continue;
        }
        auto n = wholeNumber(at);
        if (!n) {
            p.add(where, "label " + inQuotes(name) + " must be a frame number (found " + describe(at) + ")");
            continue;
        }
        if (*n < 1) {
            p.add(where, "label " + inQuotes(name) + " is at frame " + std::to_string(*n) +
                             " but frames count from 1 (move the label)");
            continue;
        }
        // When frames is 0 there is no upper bound to hold a label against. A label at frame 12
        // then passes without a message, but the test before the push keeps it out of the model.
        if (frames > 0 && *n > frames) {
            p.add(where, "label " + inQuotes(name) + " is at frame " + std::to_string(*n) + " but the class has " +
                             std::to_string(frames) + (frames == 1 ? " frame" : " frames") +
                             " (raise \"frames\" or move the label)");
            continue;
        }
        if (frames > 0) out.labels.push_back({std::string(name), static_cast<int>(*n)});
    }
    // Stable: of two labels on one frame the later-listed stays later, and
    // so is the one the clip reports as its current label.
    std::stable_sort(out.labels.begin(), out.labels.end(),
                     [](const ArtLabel& a, const ArtLabel& b) { return a.frame < b.frame; });
}

// Both members are references, so an instance must not outlive the set and the callable it was
// made from. An unset callable counts as knowing no class.
struct ClassNames {
    const std::unordered_set<std::string_view>& inFile;  // views of the document's keys
    const ArtKnownClass& known;
    bool defined(const std::string& name) const { return inFile.count(name) || (known && known(name)); }
};

// Reads the span into c; false when it was wrong (and reported).
bool readSpan(const Fields& v, int parentFrames, ArtChild& c, const Where& where, Problems& p) {
    // The default span is the parent's whole timeline, or frame 1 alone when the parent's count is
    // wrong. The written span replaces it only after passing every check, so c never holds half a
    // span.
    c.firstFrame = 1;
    c.lastFrame = parentFrames > 0 ? parentFrames : 1;
    const JsonRef f = v["frames"];
    if (!f) return parentFrames > 0;
    std::optional<long long> first, last;
    if (f.isArray() && f.size() == 2) {
        first = wholeNumber(f[0]);
        last = wholeNumber(f[1]);
    } else {
        // A lone 3 means 3..3. An array without exactly two entries also lands here, and since it
        // is not a number it leads to the message below.
        first = last = wholeNumber(f);
    }
    if (!first || !last) {
        p.add(where, "\"frames\" must be a frame number or [first, last] of the parent's frames (found " +
                         describe(f) + ")");
        return false;
    }
    // Dereferences both ends, so it may be called only after the check above.
    const auto written = [&] {
        return f.isArray() ? "[" + std::to_string(*first) + ", " + std::to_string(*last) + "]"
                             : std::to_string(*first);
    };
    // Order comes before the parent's count, because [5, 2] is wrong whatever that count is. With
    // first <= last settled, testing first against 1 and last against parentFrames is enough to
    // place both ends inside.
    if (*first > *last) {
        p.add(where, "\"frames\" " + written() + " is reversed (write [first, last] with first <= last)");
        return false;
    }
    if (parentFrames == 0) return false;  // the class's own "frames" is wrong; said already
    if (*first < 1 || *last > parentFrames) {
        std::string range = "1.." + std::to_string(parentFrames);
        p.add(where, "\"frames\" " + written() + " lies outside the class's frames " + range + " (" +
                         (*first < 1 ? "frames count from 1; keep it within " + range
                                     : "keep it within " + range + " or raise the class's \"frames\"") +
                         ")");
        return false;
    }
    c.firstFrame = static_cast<int>(*first);
    c.lastFrame = static_cast<int>(*last);
    return true;
}

ArtChild readChild(JsonRef obj, std::size_t index, const std::string& parent, int parentFrames,
                   const ClassNames& names, bool& spanKnown, KeysOnce& once, Problems& p) {
    ArtChild c;
    spanKnown = false;
    // Serves until the name has been read, and counts from 1: index 0 is shown as "child #1".
    const auto spellUnnamed = [&] { return classWhere(parent) + "child #" + std::to_string(index + 1) + ": "; };
    const Where unnamed(spellUnnamed);
    if (!obj.isObject()) {
        p.add(unnamed, "a child must be an object with \"class\" or \"text\" (found " + describe(obj) + ")");
        return c;
    }
    const Fields v(obj, kChildKeys, once);
    // The name is read before everything else in the child so that later messages can point to it
    // by name. A wrong name stays empty, and the child is then shown by its number.
    if (const JsonRef n = v["name"]) {
        if (n.isString())
            c.name = n.string();
        else
            p.add(unnamed, "\"name\" must be a string, the instance name (found " + describe(n) + ")");
    }
    // c's name is read by now and stays as it is.
    const auto spellWhere = [&] { return childWhere(parent, c, index); };
    const Where where(spellWhere);
    if (v.anyUnknown()) checkKeys(obj, kChildKeys, where, "a child", p);
    if (!c.name.empty() && (c.name.find('/') != std::string::npos || c.name.front() == '@'))
        p.add(where, "an instance name may not hold \"/\" or start with \"@\" (paths to instances use them; rename it)");

    const JsonRef cls = v["class"];
    const JsonRef text = v["text"];
    // With both keys or neither, no kind is set here, but the remaining fields are still read so
    // that their mistakes show in the same run.
    if (cls && text) {
        p.add(where, "has both \"class\" and \"text\" (a child is a clip or a text field, not both; drop one)");
    } else if (!cls && !text) {
        p.add(where, "needs \"class\" (a clip) or \"text\" (a text field)");
    } else if (cls) {
        c.kind = ArtChildKind::Clip;
        if (!cls.isString() || cls.string().empty()) {
            p.add(where, "\"class\" must be the name of a clip class (found " + describe(cls) + ")");
        } else {
            // The name is kept even when no such class is defined. checkCycles can cope with that,
            // as it skips names it does not find among the file's classes.
            c.className = cls.string();
            if (!names.defined(c.className))
                p.add(where, "class " + inQuotes(c.className) +
                                 " is defined neither in this file nor in a module read before it (define it "
                                 "under \"classes\" or fix the name)");
        }
    } else {
        c.kind = ArtChildKind::Text;
        if (text.isString())
            c.text = text.string();
        else
            p.add(where, "\"text\" must be a string, the field's first text (found " + describe(text) + ")");
    }

    // Only a child whose span was read without error takes part in the sibling name check. The
    // flag was cleared at the top, so the early return for a value that is not an object leaves it
    // false.
    spanKnown = readSpan(v, parentFrames, c, where, p);
    c.x = readNumber(v, "x", 0, where, "", p);
    c.y = readNumber(v, "y", 0, where, "", p);
    c.scaleX = readNumber(v, "scaleX", 1, where, "", p);
    c.scaleY = readNumber(v, "scaleY", 1, where, "", p);
    c.rotation = readNumber(v, "rotation", 0, where, "", p);
    c.alpha = readNumber(v, "alpha", 1, where, "", p);
    // The message is built from the value as written. Both -0.5 and 1.5 then become 1; alpha is
    // not moved to the nearer bound.
    if (c.alpha < 0 || c.alpha > 1) {
        p.add(where, "\"alpha\" must be from 0 to 1 (found " + describe(v["alpha"]) + ")");
        c.alpha = 1;
    }
    c.visible = readFlag(v, "visible", where, p).value_or(true);
    c.box = readBox(v, where, once, p);
    c.mouseEnabled = readFlag(v, "mouseEnabled", where, p);
    c.mouseChildren = readFlag(v, "mouseChildren", where, p);
    return c;
}

ArtClass readClass(std::string_view name, JsonRef obj, const ClassNames& names, KeysOnce& once, Problems& p) {
    ArtClass cls;
    cls.name = name;
    const auto spellWhere = [&] { return classWhere(cls.name); };
    const Where where(spellWhere);
    if (name.empty()) p.add(where, "a class needs a name (give it one under \"classes\")");
    if (!obj.isObject()) {
        p.add(where, "a class must be an object of \"frames\", \"labels\", \"box\" and \"children\" (found " +
                         describe(obj) + ")");
        return cls;
    }
    const Fields v(obj, kClassKeys, once);
    if (v.anyUnknown()) checkKeys(obj, kClassKeys, where, "a class", p);
    // The model gets at least 1 frame, but labels and children receive the raw 0 of a wrong count.
    // That keeps each of them from complaining about a range that was never known.
    const int frames = readFrameCount(v, where, p);
    cls.totalFrames = frames > 0 ? frames : 1;
    readLabels(v, frames, cls, where, once, p);
    if (auto box = readBox(v, where, once, p)) cls.box = *box;
    cls.mouseEnabled = readFlag(v, "mouseEnabled", where, p);
    cls.mouseChildren = readFlag(v, "mouseChildren", where, p);

    if (const JsonRef children = v["children"]) {
        if (!children.isArray()) {
            p.add(where, "\"children\" must be an array of children, bottom first (found " + describe(children) +
                             ")");
        } else {
            // checkSiblingNames looks the flags up by child index, so this list and the children
            // must grow together, one entry for each array element, even for one that is not an
            // object.
            std::vector<bool> spanKnown;
            cls.children.reserve(children.size());
            for (JsonRef c : children) {
                bool known = false;
                cls.children.push_back(readChild(c, cls.children.size(), cls.name, frames, names, known, once, p));
                spanKnown.push_back(known);
            }
            checkSiblingNames(cls, spanKnown, p);
        }
    }
    return cls;
}

// "Level1" from "Level1.json" or "assets/modules/Level1.json".
std::string stemOf(std::string_view fileName) {
    // Without a slash the whole name is used. The size test leaves a name that is just ".json" as
    // it is, since cutting it would give an empty module name.
    auto slash = fileName.find_last_of('/');
    if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
    constexpr std::string_view ext = ".json";
    if (fileName.size() > ext.size() && fileName.ends_with(ext)) fileName.remove_suffix(ext.size());
    return std::string(fileName);
}

}  // namespace

ArtFile readArt(JsonRef root, std::string_view fileName, const ArtKnownClass& isKnownClass, KeysOnce& once,
                Problems& p) {
    ArtFile file;
    file.module = stemOf(fileName);
    if (!root.isObject()) {
        p.add("", "the file must be a JSON object {\"module\": ..., \"classes\": {...}} (found " + describe(root) +
                      ")");
        return file;
    }
    // The place is empty because these problems concern the file itself, which the prefix of each
    // message already names.
    const auto atTop = [] { return std::string(); };
    checkKeys(root, kFileKeys, Where(atTop), "the file", p);
    // The root is compared in full, so an unknown key does not keep it out of the count as it
    // would with Fields. An object under such a key is not read, though, and so is not counted
    // itself.
    if (keysOnce(root)) ++once.objects;
    if (const JsonRef m = field(root, "module")) {
        if (!m.isString())
            p.add("", "\"module\" must be the module's name (found " + describe(m) + ")");
        else if (m.string() != file.module)
            p.add("", "\"module\" is " + describe(m) + " but the file is named after " + inQuotes(file.module) +
                          " (a module's file is named after its main class; fix one of them)");
    }
    const JsonRef classes = field(root, "classes");
    if (!classes) {
        p.add("", "missing \"classes\" (add \"classes\": {\"<ClassName>\": {...}, ...} with the module's clip classes)");
        return file;
    }
    if (!classes.isObject()) {
        p.add("", "\"classes\" must be an object of class name -> class (found " + describe(classes) + ")");
        return file;
    }
    // A set drops repeats, so its size equals the number of classes just when no class name is
    // given twice, and that saves a separate keysOnce. A child that names its own class passes
    // this lookup; checkCycles is what reports it.
    std::unordered_set<std::string_view> inFile;
    inFile.reserve(classes.size());
    for (JsonRef c : classes) inFile.insert(c.key());
    if (inFile.size() == classes.size()) ++once.objects;
    const ClassNames names{inFile, isKnownClass};
    file.classes.reserve(classes.size());
    for (JsonRef c : classes) file.classes.push_back(readClass(c.key(), c, names, once, p));
    checkCycles(file.classes, p);
    return file;
}

// Puts the path of enclosing objects into the reader's own wording. The path classes, Hero, labels
// with the key "run" gives: class Hero: label "run" is given twice. Outside "classes" the parts
// are simply joined with slashes.
void reportDuplicateKey(const DuplicateKey& d, Problems& p) {
    const auto& path = d.path;
    const std::string twice = " is given twice (JSON keeps only one of them; remove or rename the other)";
    if (path.empty()) return p.add("", inQuotes(d.key) + twice);
    if (path[0] != "classes") {
        std::string at;
        for (const auto& part : path) at += (at.empty() ? "" : "/") + part;
        return p.add("", inQuotes(d.key) + " in " + at + twice);
    }
    if (path.size() == 1) return p.add("", "class " + inQuotes(d.key) + twice);
    std::string where = classWhere(path[1]);
    // Lengths 0 and 1 have returned above, so begin() + 2 is in range. The child's part moves into
    // `where`, and rest then holds only what lies inside the child, so that a class's box and a
    // child's box share the wording below.
    std::vector<std::string> rest(path.begin() + 2, path.end());
    if (rest.size() >= 2 && rest[0] == "children") {
        where += "child " + rest[1] + ": ";
        rest.erase(rest.begin(), rest.begin() + 2);
    }
    std::string what;
    if (rest.empty())
        what = inQuotes(d.key);
    else if (rest.size() == 1 && rest[0] == "labels")
        what = "label " + inQuotes(d.key);
    else if (rest.size() == 1 && rest[0] == "box")
        what = "box " + inQuotes(d.key);
    else {
        std::string at;
        for (const auto& part : rest) at += (at.empty() ? "" : "/") + part;
        what = inQuotes(d.key) + " in " + at;
    }
    p.add(where, what + twice);
}

}  // namespace platform::art_detail
