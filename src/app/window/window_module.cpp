// The window module's one way in, looked up by name when the program loads it.

#include "app/window/window_entry.hpp"

extern "C" __attribute__((visibility("default"))) const app::WindowEntry* featherly_window_entry() {
    return &app::linkedWindowEntry();
}
