#pragma once
// NAME in a driver command: instance names joined by '/', matched against the
// end of an instance's path from the stage. An element `@Class` stands for
// any instance of that clip class (screens made in code carry no name).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct NameElement {
    bool byClass = false;
    std::string text;  // instance name, or class name without the '@'
};

using NamePath = std::vector<NameElement>;

// Empty elements ("a//b", a trailing '/') and a bare '@' are refused, with
// the reason in `error`.
std::optional<NamePath> parseNamePath(std::string_view name, std::string* error = nullptr);

}  // namespace app
