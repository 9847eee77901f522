#pragma once
// The names the host's loader accepts, compared exactly, case included, and
// the main class (which is also the file name) each one loads. No other
// string ever becomes a module file name.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

struct ModuleName {
    std::string_view requested;  // "welcome", "selection", "level1", "Level2" .. "Level9"
    std::string_view mainClass;  // "Welcome", "Selection", "Level1" .. "Level9"
};

const std::vector<ModuleName>& moduleTable();
// The main class for a requested name; none for a name outside the table.
std::optional<std::string> mainClassFor(std::string_view requested);

}  // namespace shell
