/*
 * Copies what the renderer holds into a 32-bit surface in memory and encodes that as a PNG; the
 * first step that fails sets `error`, if given, and the result is false.
 */
#include "platform/sdl/window_screenshot.hpp"

#include <SDL_image.h>

namespace platform {

bool saveRendererPng(SDL_Renderer* renderer, const std::string& path, std::string* error) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        if (error) *error = std::string("cannot read the window's size: ") + SDL_GetError();
        return false;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        if (error) *error = std::string("cannot make a picture: ") + SDL_GetError();
        return false;
    }
    // A failed read does not return here, so that the surface is freed below on every path. The
    // surface's own pitch is passed because its rows may be padded.
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    if (!ok && error) *error = std::string("cannot read the window's pixels: ") + SDL_GetError();
    if (ok && IMG_SavePNG(s, path.c_str()) != 0) {
        ok = false;
        if (error) *error = "cannot write " + path + ": " + IMG_GetError();
    }
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace platform
