/*
 * Remembers the keep-awake wish, passes it to SDL's screen saver and names the processor and
 * system.
 */
#include "platform/sdl/sdl_lifecycle.hpp"

#include <SDL.h>

namespace platform {

void SdlLifecycle::setKeepAwake(bool awake) {
    keepAwake_ = awake;
    // Without SDL video the wish is still stored and keepAwake() reports it.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

std::string SdlLifecycle::processorArchitecture() const {
#if defined(__aarch64__) || defined(__arm__)
    return "ARM";
#elif defined(__x86_64__)
    return "x86_64";
#elif defined(__i386__)
    return "x86";
#else
    return "unknown";
#endif
}

std::string SdlLifecycle::operatingSystem() const { return SDL_GetPlatform(); }

}  // namespace platform
