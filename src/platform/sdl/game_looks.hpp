#pragma once
// The game's own look table and drawings: assets/drawings/ beside the
// executable, or in the source tree in a development build. The table is
// read once per run; a missing or broken table is told on standard error
// and every clip keeps its plain box.

#include <filesystem>

#include "platform/sdl/look_table.hpp"

namespace platform {

std::filesystem::path gameDrawingsFolder();
const LookTable& gameLooks();

}  // namespace platform
