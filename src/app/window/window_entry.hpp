#pragma once
// The window's parts as the rest of the program reaches them: the window
// loop and the stage painted to a PNG. They bring SDL with its image, font
// and sound libraries, so the program itself does not link them: it loads
// the window module (featherly_window.so, beside the program) the first
// time a window opens or a screenshot is taken, and a headless run never
// loads them at all. Tests and benchmarks link the parts in instead.

#include <string>

#include "platform/runtime.hpp"
#include "platform/sdl/run_window.hpp"

namespace app {

struct WindowEntry {
    int (*run)(const platform::WindowOptions& options, const platform::GameStarter& startGame);
    bool (*screenshot)(platform::Runtime& rt, const std::string& pngFile, std::string* error);
};

// The parts compiled into this image.
const WindowEntry& linkedWindowEntry();

// The parts, linked in or loaded on this first call; null when they cannot
// be had, and `why` says why.
const WindowEntry* windowEntry(std::string* why);

}  // namespace app
