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

struct ScriptError {
    int line = 0;
    std::string what;
};

// "error: line <n>: <what>", the driver's one error format.
std::string errorLine(int line, const std::string& what);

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
