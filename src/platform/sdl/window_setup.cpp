#include "platform/sdl/window_setup.hpp"

#include <string>

namespace platform {

void setWindowHints() {
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
#if defined(__linux__) && !defined(__ANDROID__)
    // A missing display server would print its own complaints, and SDL's
    // fallbacks draw nowhere.
    std::string list;
    if (SDL_getenv("DISPLAY")) list += "x11,";
    if (SDL_getenv("WAYLAND_DISPLAY")) list += "wayland,";
    list += "KMSDRM";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, list.c_str());
#endif
}

SDL_Renderer* makeWindowRenderer(SDL_Window* window) {
    // The picture is made of fills and unturned copies, which SDL's software
    // renderer does well; a GL context costs tens of megabytes and a dozen
    // threads (more on a machine that emulates the GPU) for little gain.
    // Unless told not to, SDL backs the window's surface with a GL texture,
    // which loads the GL driver all the same.
    SDL_Renderer* renderer = nullptr;
    if (!SDL_getenv("SDL_RENDER_DRIVER")) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    return renderer;
}

bool drawsInSurface(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

}  // namespace platform
