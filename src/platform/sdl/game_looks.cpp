/*
 * Loads the table on the first call to gameLooks(); a failed load leaves it empty, so find() gives
 * null for every clip, which means a plain box.
 */
#include "platform/sdl/game_looks.hpp"

#include <cstdio>

#include "platform/sdl/sound_files.hpp"

namespace platform {

std::filesystem::path gameDrawingsFolder() { return defaultAssetsFolder() / "drawings"; }

const LookTable& gameLooks() {
    static const LookTable table = [] {
        std::string error;
        LookTable t = LookTable::load((gameDrawingsFolder() / "looks.json").string(), &error);
        if (!error.empty()) std::fprintf(stderr, "featherly: %s; drawing plain boxes\n", error.c_str());
        return t;
    }();
    return table;
}

}  // namespace platform
