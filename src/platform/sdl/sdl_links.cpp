#include "platform/sdl/sdl_links.hpp"

#include <SDL.h>

#include <cctype>
#include <cstdio>

namespace platform {

namespace {

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool isWebAddress(std::string_view url) {
    std::size_t rest = 0;
    if (startsWithNoCase(url, "https://"))
        rest = 8;
    else if (startsWithNoCase(url, "http://"))
        rest = 7;
    else
        return false;
    // A host must follow: not empty and not straight into a path or query.
    if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return false;
    // A leading '-' could be taken for an option by the opener.
    if (url[rest] == '-') return false;
    return isOpenableAddress(url);
}

SdlLinks::SdlLinks() : opener_([](const char* url) { return SDL_OpenURL(url); }) {}

bool SdlLinks::open(const std::string& url) {
    if (!isWebAddress(url)) {
        std::fprintf(stderr, "featherly: not opening \"%s\": only http and https addresses are opened\n", url.c_str());
        return false;
    }
    if (opener_(url.c_str()) != 0) {
        std::fprintf(stderr, "featherly: cannot open %s (%s)\n", url.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace platform
