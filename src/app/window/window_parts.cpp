/*
 * Fills the table of plain function pointers through which callers reach the SDL window loop and
 * the stage's PNG screenshot.
 */
#include "app/window/window_entry.hpp"

#include "platform/sdl/offscreen_render.hpp"

namespace app {

const WindowEntry& linkedWindowEntry() {
    // Static, so the reference stays valid after the return.
    static const WindowEntry entry{
        [](const platform::WindowOptions& options, const platform::GameStarter& startGame) {
            return platform::runWindow(options, startGame);
        },
        [](platform::Runtime& rt, const std::string& pngFile, std::string* error) {
            return platform::renderStageToPng(rt, pngFile, error);
        },
    };
    return entry;
}

}  // namespace app
