/*
 * Cuts a NAME at its slashes into elements, outermost first, and refuses the whole NAME at the
 * first bad one.
 */
#include "app/driver/name_path.hpp"

namespace app {

std::optional<NamePath> parseNamePath(std::string_view name, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<NamePath> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (name.empty()) return fail("the NAME is empty");
    const std::string whole(name);
    NamePath path;
    // Ends at a missing slash, not at an empty rest: after "a/" it goes round once more and
    // refuses the empty element.
    while (true) {
        auto slash = name.find('/');
        std::string_view part = name.substr(0, slash);
        if (part.empty()) return fail("NAME \"" + whole + "\" has an empty path element");
        NameElement e;
        // "@Duck/beak" gives the class Duck, then the instance name beak.
        if (part.front() == '@') {
            e.byClass = true;
            part.remove_prefix(1);
            if (part.empty()) return fail("a bare '@' names no class (write @ClassName)");
        }
        e.text = std::string(part);
        path.push_back(std::move(e));
        if (slash == std::string_view::npos) break;
        name.remove_prefix(slash + 1);
    }
    return path;
}

}  // namespace app
