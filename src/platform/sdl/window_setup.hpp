#pragma once
// How the game's window is made, shared by the window a player uses and the
// one the monkey drives, so both load the same libraries and draw alike: the
// hints set before SDL's video starts, the window's flags and its renderer.

#include <SDL.h>

namespace platform {

// Before SDL_Init: the back key arrives as a key, the game decides about
// the screen saver, and only the display servers the session names are
// tried (SDL_VIDEODRIVER, when set, still decides).
void setWindowHints();

inline constexpr Uint32 kWindowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;

// SDL's software renderer, drawing straight into the window's surface;
// SDL_RENDER_DRIVER, when set, still decides. Null, with SDL's error, when
// no renderer can be made.
SDL_Renderer* makeWindowRenderer(SDL_Window* window);

// The renderer draws into the window's surface: the stage renderer paints
// there directly.
bool drawsInSurface(SDL_Renderer* renderer);

}  // namespace platform
