#pragma once
// Row builders for the level catalogues, so every row of a table says at a
// glance whether its sound repeats until stopped or plays once.

#include <string_view>

#include "audio/catalogue_table.hpp"

namespace audio::rows {

constexpr SoundEntry oneShot(int id, std::string_view asset, double factor) {
    return SoundEntry{id, asset, factor, false};
}

constexpr SoundEntry looping(int id, std::string_view asset, double factor) {
    return SoundEntry{id, asset, factor, true};
}

}  // namespace audio::rows
