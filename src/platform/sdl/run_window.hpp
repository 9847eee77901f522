#pragma once
// The window build: an SDL2 window that the 800 by 480 stage fills exactly,
// the frame loop at the stage's frame rate, and the SDL services. main()
// calls runWindow when it is not asked to run headless.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime.hpp"
#include "platform/services/services.hpp"

namespace platform {

struct WindowOptions {
    int width = 800;   // window points; the window can be resized later
    int height = 480;
    std::string title = "Featherly";
    std::string dataDir;  // --data-dir; empty: the user's data folder
    // --seed: the game's chance choices replay; none: fresh ones every run.
    std::optional<std::uint64_t> seed;
    // When set, the window's last picture is written here as a PNG as the
    // loop ends.
    std::string screenshotOnExit;
    // Ends the loop after this many ticks (0: until the player quits).
    long maxTicks = 0;
    // Draws the developers' names, labels and boxes over the picture
    // (--debug-names); the F3 key turns them on and off.
    bool debugNames = false;
};

// Called once, inside a handler, before the first tick: puts the game on the
// stage. What it hands back is kept alive for the run and destroyed before
// the runtime and the services (the game object that owns the host).
using GameStarter = std::function<std::shared_ptr<void>(Runtime&, Services&)>;

// Runs until the window is closed or the game asks to exit; returns the
// process exit status. Without a display it says so in one line and returns
// 1. Without a starter the stage shows a small demo.
int runWindow(const WindowOptions& options, const GameStarter& startGame = {});

}  // namespace platform
