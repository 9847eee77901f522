#include "app/driver/script_fuzz.hpp"

#include <cstdlib>
#include <string_view>

#include "app/driver/script_parser.hpp"

namespace app {

int fuzzDriverScript(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    ParsedScript parsed = parseScript(text);
    // What the parser promises: an error names a real line, and a clean parse
    // gives commands with line numbers in order.
    if (parsed.error && parsed.error->line < 1) std::abort();
    int last = 0;
    for (const Command& c : parsed.commands) {
        if (c.line <= last) std::abort();
        last = c.line;
        if (c.check != Check::None && c.tokens.empty()) std::abort();
    }
    return 0;
}

}  // namespace app
