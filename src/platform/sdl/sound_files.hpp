#pragma once
// Where the window build finds its sound files: `assets/sounds/<AssetName>`
// with `.ogg` or `.wav`, in the assets folder beside the executable, or in
// the source tree's assets folder in a development build.

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// `assets` beside the executable when it exists, else the source tree's.
std::filesystem::path defaultAssetsFolder();

// Only plain names (letters, digits, '_', '-', '.', not starting with '.')
// become file names, so no asset name can reach outside the sounds folder.
bool isPlainAssetName(std::string_view asset);

// The file for `asset`, the .ogg before the .wav, if one exists.
std::optional<std::filesystem::path> soundFileFor(const std::filesystem::path& assetsFolder, std::string_view asset);

}  // namespace platform
