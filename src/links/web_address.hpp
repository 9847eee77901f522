#pragma once
// The only addresses the game's link buttons hand to the platform: absolute
// http and https addresses with a host. Anything else (a relative path, a
// mail or file address, a mistyped table cell) is never opened.

#include <string_view>

namespace links {

bool isWebAddress(std::string_view address);

}  // namespace links
