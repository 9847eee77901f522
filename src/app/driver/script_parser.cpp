/*
 * Turns script text into Commands without running them or looking at the stage. parseScript cuts
 * the text into lines, parseLine takes off an expect or until wrapper with its tokens, and
 * parsePlain reads the command that is left by the kVerbs table. A mistake travels back up as a
 * message in place of the Command, and the first one ends the parse. Words are split at blanks
 * with no quoting, so neither a name nor a token can hold a blank.
 */
#include "app/driver/script_parser.hpp"

#include <array>
#include <charconv>
#include <cmath>

#include "app/driver/name_path.hpp"

namespace app {
namespace {

// What a verb takes after its name.
enum class Shape { Nothing, Name, OptionalName, Word, Count, Point, PointOrName, YesNo, PngFile, SoundsWord };

// `shape` alone decides how the arguments are checked and which Command fields they fill.
struct VerbInfo {
    std::string_view word;
    Verb verb;
    Shape shape;
};

// The size must follow the rows: too many rows do not compile, too few leave an entry with an
// empty word that knownVerbs would list. expect and until are not here because parseLine takes
// them off first.
constexpr std::array<VerbInfo, 22> kVerbs{{
    {"load", Verb::Load, Shape::Word},
    {"absent", Verb::Absent, Shape::Name},
    {"tick", Verb::Tick, Shape::Count},
    {"tap", Verb::Tap, Shape::Name},
    {"tapin", Verb::TapIn, Shape::Name},
    {"press", Verb::Press, Shape::Name},
    {"release", Verb::Release, Shape::Name},
    {"move", Verb::MovePoint, Shape::PointOrName},
    {"tapat", Verb::TapAt, Shape::Point},
    {"back", Verb::Back, Shape::Nothing},
    {"background", Verb::Background, Shape::Nothing},
    {"foreground", Verb::Foreground, Shape::Nothing},
    {"answer", Verb::Answer, Shape::YesNo},
    {"state", Verb::State, Shape::Nothing},
    {"show", Verb::Show, Shape::Name},
    {"tree", Verb::Tree, Shape::OptionalName},
    {"sounds", Verb::Sounds, Shape::SoundsWord},
    {"record", Verb::Record, Shape::Nothing},
    {"links", Verb::Links, Shape::Nothing},
    {"notifications", Verb::Notifications, Shape::Nothing},
    {"dialogs", Verb::Dialogs, Shape::Nothing},
    {"screenshot", Verb::Screenshot, Shape::PngFile},
}};

std::string knownVerbs() {
    std::string out;
    for (const auto& v : kVerbs) {
        if (!out.empty()) out += ' ';
        out += v.word;
    }
    return out + " expect until";
}

// '\r' is a blank, so lines ending in CR LF parse like others. '\n' is not listed because lines
// are already cut at it.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The words are views into the line and must not outlive it; a Command copies what it keeps.
std::vector<std::string_view> splitWords(std::string_view s) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isBlank(s[i])) ++i;
        std::size_t start = i;
        while (i < s.size() && !isBlank(s[i])) ++i;
        // Trailing blanks leave i equal to start, so no word is ever empty; parseLine relies on
        // that when it looks at a word's first character.
        if (i > start) words.push_back(s.substr(start, i - start));
    }
    return words;
}

std::string inQuotes(std::string_view s) { return quoteInput(s); }

std::optional<long> wholeNumber(std::string_view s) {
    // The length limit counts leading zeros: "0000000000005" has 13 characters and is refused,
    // while "005" is 5.
    if (s.empty() || s.size() > 12) return std::nullopt;
    for (char c : s)
        if (c < '0' || c > '9') return std::nullopt;
    long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Where long has 32 bits, twelve digits can overflow it; from_chars then reports it in `ec`.
    if (ec != std::errc() || end != s.data() + s.size() || v > kMaxScriptTicks) return std::nullopt;
    return v;
}

// A plain decimal: optional '-', digits with an optional fraction. No
// exponents, hex, "inf" or "nan": stage points are written as people write them.
std::optional<double> decimal(std::string_view s) {
    std::size_t i = (!s.empty() && s[0] == '-') ? 1 : 0;
    std::size_t digits = 0, dots = 0;
    for (std::size_t j = i; j < s.size(); ++j) {
        if (s[j] >= '0' && s[j] <= '9')
            ++digits;
        else if (s[j] == '.' && ++dots == 1)
            continue;
        else
            return std::nullopt;
    }
    // "-" and "." have no digit and are refused; "5." and ".5" pass.
    if (digits == 0 || digits > 30) return std::nullopt;
    double v = 0;
    // from_chars ignores the locale, so the decimal sign is '.' everywhere.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::string found(const std::vector<std::string_view>& args) {
    if (args.empty()) return "found nothing";
    // Enough words to see the mistake, not the whole of a runaway line.
    constexpr std::size_t kWordsShown = 4;
    std::string out = "found";
    for (std::size_t i = 0; i < args.size() && i < kWordsShown; ++i) {
        out += ' ';
        out += inQuotes(args[i]);
    }
    // With seven words, four are quoted and "and 3 more words" follows.
    if (args.size() > kWordsShown) out += " and " + std::to_string(args.size() - kWordsShown) + " more words";
    return out;
}

// One command without expect/until around it.
std::variant<Command, std::string> parsePlain(const std::vector<std::string_view>& words) {
    // `words` must hold at least one word; parseLine sees to that before both of its calls.
    const VerbInfo* info = nullptr;
    for (const auto& v : kVerbs)
        if (v.word == words[0]) info = &v;
    if (!info) {
        // Needs its own message: "unknown command" would list expect and until among the known
        // ones.
        if (words[0] == "expect" || words[0] == "until")
            return std::string(words[0]) + " cannot wrap another expect or until";
        return "unknown command " + inQuotes(words[0]) + " (commands: " + knownVerbs() + ")";
    }
    Command c;
    c.verb = info->verb;
    std::vector<std::string_view> args(words.begin() + 1, words.end());
    const std::string verb(info->word);
    // Looked for before the argument checks, so a forgotten expect is named as such and not as a
    // wrong number of words. Under a check the separator is already cut off.
    for (auto a : args)
        if (a == "=>") return "\"=>\" belongs to expect and until (write: expect " + verb + " ... => TOKENS)";

    // Parses the path only to check it; the Command keeps the text. Returns the reason when the
    // name is bad, nothing when it is good.
    auto takeName = [&](std::string_view n) -> std::optional<std::string> {
        std::string why;
        if (!parseNamePath(n, &why)) return why;
        c.name = std::string(n);
        return std::nullopt;
    };
    switch (info->shape) {
        case Shape::Nothing:
            if (!args.empty()) return verb + " takes nothing after it (" + found(args) + ")";
            break;
        case Shape::Name:
            if (args.size() != 1) return verb + " takes one NAME (" + found(args) + ")";
            if (auto bad = takeName(args[0])) return verb + ": " + *bad;
            break;
        case Shape::OptionalName:
            if (args.size() > 1) return verb + " takes at most one NAME (" + found(args) + ")";
            if (args.size() == 1)
                if (auto bad = takeName(args[0])) return verb + ": " + *bad;
            break;
        case Shape::Word:
            if (args.size() != 1) return verb + " takes one module name (" + found(args) + ")";
            // A module name is no path to an instance, so it is not put through parseNamePath.
            c.name = std::string(args[0]);
            break;
        case Shape::Count: {
            // A wrong number of words and a bad number both end as an empty `n` and share one
            // message.
            auto n = args.size() == 1 ? wholeNumber(args[0]) : std::nullopt;
            if (!n)
                return verb + " takes one whole number of ticks from 0 to " + std::to_string(kMaxScriptTicks) +
                       " (" + found(args) + ")";
            c.count = *n;
            break;
        }
        case Shape::PointOrName:
            // The number of words chooses the verb: "move duck" becomes MoveTo, "move 40 55.5"
            // falls through and stays MovePoint. A single number, as in "move 40", is taken as a
            // NAME.
            if (args.size() == 1) {
                c.verb = Verb::MoveTo;
                if (auto bad = takeName(args[0])) return verb + ": " + *bad;
                break;
            }
            [[fallthrough]];
        case Shape::Point: {
            auto x = args.size() == 2 ? decimal(args[0]) : std::nullopt;
            auto y = args.size() == 2 ? decimal(args[1]) : std::nullopt;
            if (!x || !y)
                return verb + " takes two numbers X Y" +
                       std::string(info->shape == Shape::PointOrName ? " or one NAME" : "") + " (" + found(args) +
                       ")";
            c.x = *x;
            c.y = *y;
            break;
        }
        case Shape::YesNo:
            if (args.size() != 1 || (args[0] != "yes" && args[0] != "no"))
                return verb + " takes yes or no (" + found(args) + ")";
            c.yes = args[0] == "yes";
            break;
        case Shape::SoundsWord:
            if (args.size() > 1 || (args.size() == 1 && args[0] != "volumes"))
                return verb + " takes nothing or the word volumes (" + found(args) + ")";
            c.volumes = args.size() == 1;
            break;
        case Shape::PngFile: {
            // More than four characters, so a bare ".png" is refused; the ending is matched in
            // lower case only.
            bool png = args.size() == 1 && args[0].size() > 4 && args[0].substr(args[0].size() - 4) == ".png";
            if (!png) return verb + " takes one FILE.png (" + found(args) + ")";
            c.name = std::string(args[0]);
            break;
        }
    }
    return c;
}

// Printable ASCII passes, other bytes become \x and two hex digits: an escape character gives
// \x1b, and a two-byte UTF-8 letter gives two such groups. A backslash is left as it is, so the
// result cannot always be turned back.
std::string escapeBytes(std::string_view text, bool keepLineBreaks) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Where char is signed, a byte from 0x80 up would be negative and index outside kHex.
        auto b = static_cast<unsigned char>(ch);
        if ((b >= 0x20 && b < 0x7f) || (keepLineBreaks && (ch == '\n' || ch == '\t'))) {
            out += ch;
        } else {
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 0xf];
        }
    }
    return out;
}

}  // namespace

std::string quoteInput(std::string_view text) {
    bool cut = text.size() > kQuotedChars;
    // Appended piece by piece: GCC misreads "literal" + temporary as an overlapping copy.
    std::string out = "\"";
    // Cut before escaping: the limit counts input bytes, and the quoted text may be up to four
    // times as long.
    out += escapeBytes(text.substr(0, kQuotedChars), false);
    out += cut ? "\"..." : "\"";
    return out;
}

// Text that quoteInput has already escaped passes unchanged, since all it holds is printable.
std::string errorLine(int line, const std::string& what) {
    // The terminal shows what the script held, never acts on it; a
    // multi-line answer quoted by a failed check keeps its lines.
    return "error: line " + std::to_string(line) + ": " + escapeBytes(what, true);
}

LineParse parseLine(std::string_view line, int lineNumber) {
    // Lines from parseScript arrive here at any length, so the limit is checked again even though
    // a stream's reader keeps it too.
    if (line.size() > kMaxScriptLineBytes)
        return "the line has " + std::to_string(line.size()) + " bytes, more than the " +
               std::to_string(kMaxScriptLineBytes) + " a line may have (it starts " + quoteInput(line) + ")";
    auto words = splitWords(line);
    // Only a '#' that starts the line's first word makes a comment: "tick 5 # wait" is refused for
    // its extra words.
    if (words.empty() || words[0].front() == '#') return std::monostate{};

    Check check = Check::None;
    long untilTicks = 0;
    bool exact = false;
    std::size_t first = 0;  // where the wrapped command starts
    if (words[0] == "expect" || words[0] == "until") {
        const bool isUntil = words[0] == "until";
        const std::string usage =
            isUntil ? "until takes N (or =N, exactly), a command, \"=>\" or \"without\" and the tokens to wait for "
                      "(until 30 show duck => label=swim)"
                    : "expect takes a command, \"=>\" or \"without\" and the tokens to look for "
                      "(expect show duck => frame=2, expect sounds without play:*)";
        check = isUntil ? Check::Until : Check::Expect;
        first = 1;
        if (isUntil) {
            // "=N": the wait must take exactly N ticks; a bare N is the most it may take.
            std::string_view count = words.size() > 1 ? words[1] : std::string_view();
            // "until = 30" leaves an empty count, which wholeNumber refuses; the number must touch
            // the sign.
            exact = count.starts_with('=');
            if (exact) count.remove_prefix(1);
            auto n = wholeNumber(count);
            if (!n)
                return std::string(exact ? "until =N" : "until's N") + " must be a whole number of ticks from 0 to " +
                       std::to_string(kMaxScriptTicks) + (exact ? ", written right after the \"=\"" : "") +
                       " (write until 30 ... for at most 30, until =30 ... for exactly 30; " +
                       (words.size() > 1 ? "found " + inQuotes(words[1]) : std::string("found nothing")) + ")";
            untilTicks = *n;
            first = 2;
        }
        // The separator: "=>" (the tokens must be there) or "without" (none may be).
        std::size_t arrow = words.size();
        // The whole rest of the line is searched, so in a check neither separator word can serve
        // as a NAME or as a token.
        for (std::size_t i = first; i < words.size(); ++i) {
            if (words[i] != "=>" && words[i] != "without") continue;
            if (arrow != words.size())
                return inQuotes(words[i]) + (words[i] == words[arrow] ? " appears twice; "
                                                                      : " after " + inQuotes(words[arrow]) +
                                                                            ": a check takes one of them; ") +
                       usage;
            arrow = i;
        }
        if (arrow == words.size()) return "missing \"=>\" or \"without\"; " + usage;
        const std::string separator = inQuotes(words[arrow]);
        if (arrow == first) return "no command before " + separator + "; " + usage;
        if (arrow + 1 == words.size()) return "no tokens after " + separator + "; " + usage;
        const bool without = words[arrow] == "without";
        std::vector<std::string> tokens(words.begin() + arrow + 1, words.end());
        // The tail goes first because `arrow` counts from the original start. For "until 30 show
        // duck => label=swim", first is 2 and arrow is 4: the token is label=swim and the words
        // left are show and duck.
        words.erase(words.begin() + arrow, words.end());
        words.erase(words.begin(), words.begin() + first);
        auto inner = parsePlain(words);
        if (auto* why = std::get_if<std::string>(&inner)) return *why;
        Command c = std::get<Command>(std::move(inner));
        // parsePlain knows nothing of the line or the wrapper, so these fields are filled in
        // afterwards.
        c.line = lineNumber;
        c.check = check;
        c.untilTicks = untilTicks;
        c.exactTicks = exact;
        c.tokens = std::move(tokens);
        c.without = without;
        return c;
    }
    auto plain = parsePlain(words);
    if (auto* why = std::get_if<std::string>(&plain)) return *why;
    Command c = std::get<Command>(std::move(plain));
    c.line = lineNumber;
    return c;
}

ParsedScript parseScript(std::string_view text) {
    ParsedScript out;
    int number = 0;
    while (!text.empty()) {
        ++number;
        auto nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        LineParse p = parseLine(line, number);
        if (auto* why = std::get_if<std::string>(&p)) {
            // All or nothing: the commands before the mistake are dropped, so a script with an
            // error offers none to run.
            out.commands.clear();
            out.error = ScriptError{number, *why};
            return out;
        }
        if (auto* c = std::get_if<Command>(&p)) out.commands.push_back(std::move(*c));
    }
    return out;
}

}  // namespace app
