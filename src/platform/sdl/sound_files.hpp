#pragma once
// Where the window build finds its sound files: `assets/sounds/<AssetName>`
// with `.ogg` or `.wav`, in the assets folder beside the executable, or in
// the source tree's assets folder in a development build.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// `assets` beside the executable when it exists, else the source tree's.
std::filesystem::path defaultAssetsFolder();

// Only plain names (letters, digits, '_', '-', '.', not starting with '.')
// become file names, so no asset name can reach outside the sounds folder.
bool isPlainAssetName(std::string_view asset);

// The most a sound file may hold. The longest track, 48 s of stereo music,
// is 0.4 MB as OGG and 8.5 MB as 16-bit WAV; this leaves that WAV room to
// double. A bigger file is not the game's, and decoding it could fill the
// memory.
constexpr std::uintmax_t kMaxSoundFileBytes = 16u << 20;

// Why `file` must not be decoded (past the cap, or its size unknown), or ""
// when it may be.
std::string soundFileProblem(const std::filesystem::path& file);

// The file for `asset`, the .ogg before the .wav, if one exists.
std::optional<std::filesystem::path> soundFileFor(const std::filesystem::path& assetsFolder, std::string_view asset);

}  // namespace platform
