#pragma once
// Opens a web or store address outside the game (browser, store app).

#include <string>
#include <string_view>

namespace platform {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    // False when the address was refused (malformed, or nothing can open
    // it). Never goes through a shell.
    virtual bool open(const std::string& url) = 0;
};

// An address we are willing to hand on: a scheme (letters, digits, + - .,
// starting with a letter) and ':' followed by printable characters without
// spaces, quotes or backslashes.
bool isOpenableAddress(std::string_view url);

}  // namespace platform
