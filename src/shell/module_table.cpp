#include "shell/module_table.hpp"

namespace shell {

const std::vector<ModuleName>& moduleTable() {
    // "level1" begins with a small letter, "Level2" to "Level9" with a capital.
    static const std::vector<ModuleName> table{
        {"welcome", "Welcome"}, {"selection", "Selection"}, {"level1", "Level1"},
        {"Level2", "Level2"},   {"Level3", "Level3"},       {"Level4", "Level4"},
        {"Level5", "Level5"},   {"Level6", "Level6"},       {"Level7", "Level7"},
        {"Level8", "Level8"},   {"Level9", "Level9"},
    };
    return table;
}

std::optional<std::string> mainClassFor(std::string_view requested) {
    for (const auto& m : moduleTable())
        if (m.requested == requested) return std::string(m.mainClass);
    return std::nullopt;
}

}  // namespace shell
