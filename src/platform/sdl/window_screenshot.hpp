#pragma once
// What a renderer has drawn so far, read back and written as a PNG. Call it
// after painting and before presenting: after the present the back buffer's
// contents are undefined.

#include <SDL.h>

#include <string>

namespace platform {

bool saveRendererPng(SDL_Renderer* renderer, const std::string& path, std::string* error);

}  // namespace platform
