#pragma once
// The driver's script language: one command a line, blank lines and lines
// starting with '#' skipped, `expect CMD => TOKENS` and `until N CMD =>
// TOKENS` around any other command. Parsing is a pure function of the text;
// whatever the input, it gives commands or one error naming the line.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/driver/command.hpp"

namespace app {

// The most ticks one `tick` or `until` may ask for (about five weeks of play).
inline constexpr long kMaxScriptTicks = 100'000'000;

// What a script and one of its lines may hold: far more than any play-through
// needs, little enough that a wrong file (a device, a binary) stops at once.
inline constexpr std::size_t kMaxScriptBytes = 16u << 20;
inline constexpr std::size_t kMaxScriptLineBytes = 4096;
// The most characters of the script's own text an error quotes.
inline constexpr std::size_t kQuotedChars = 80;

struct ScriptError {
    int line = 0;
    std::string what;
};

// "error: line <n>: <what>", the driver's one error format; bytes a terminal
// would act on come out as \xHH.
std::string errorLine(int line, const std::string& what);

// Script text as an error quotes it: in double quotes, at most kQuotedChars
// of it (then "..."), unprintable bytes as \xHH.
std::string quoteInput(std::string_view text);

// A line that is blank or a comment gives std::monostate; a malformed one
// gives the reason (without the "error: line" prefix).
using LineParse = std::variant<std::monostate, Command, std::string>;
LineParse parseLine(std::string_view line, int lineNumber);

struct ParsedScript {
    std::vector<Command> commands;
    std::optional<ScriptError> error;  // the first malformed line, if any
    bool ok() const { return !error.has_value(); }
};
// Lines are split at '\n' (a '\r' before it is dropped) and numbered from 1.
ParsedScript parseScript(std::string_view text);

}  // namespace app
