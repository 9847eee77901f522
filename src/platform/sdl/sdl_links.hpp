#pragma once
// Opens web addresses in the system's browser through SDL_OpenURL, which
// starts the opener directly, never through a shell. Only absolute http and
// https addresses are handed on.

#include <functional>
#include <string>
#include <string_view>

#include "platform/services/link_opener.hpp"

namespace platform {

// "http://host..." or "https://host..." (scheme in any case), with a host and
// nothing a command line could misread.
bool isWebAddress(std::string_view url);

class SdlLinks final : public LinkOpener {
public:
    // Hands the address to the system; 0 on success. SDL_OpenURL by default.
    using UrlOpener = std::function<int(const char* url)>;

    SdlLinks();
    void setOpener(UrlOpener opener) { opener_ = std::move(opener); }

    bool open(const std::string& url) override;

private:
    UrlOpener opener_;
};

}  // namespace platform
