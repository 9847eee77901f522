/*
 * Resolves asset names to files on disk and checks their size. The lookup screens the name before
 * touching the disk but doesn't check size, so soundFileProblem is a separate step before
 * decoding. Filesystem queries take an error_code, so their failures become ordinary results, not
 * exceptions.
 */
#include "platform/sdl/sound_files.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace platform {

std::filesystem::path defaultAssetsFolder() {
    std::error_code ec;
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path beside = std::filesystem::path(base) / "assets";
        // The path holds its own copy, so SDL's string can go before either return.
        SDL_free(base);
        if (std::filesystem::is_directory(beside, ec)) return beside;
    }
#ifdef FEATHERLY_SOURCE_ASSETS
    return FEATHERLY_SOURCE_ASSETS;
#else
    return "assets";
#endif
}

bool isPlainAssetName(std::string_view asset) {
    if (asset.empty() || asset.size() > 200 || asset.front() == '.') return false;
    return std::all_of(asset.begin(), asset.end(), [](char c) {
        // isalnum is undefined for negative values, which a plain char may hold.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    });
}

std::string soundFileProblem(const std::filesystem::path& file) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return "cannot read " + file.string() + " (" + ec.message() + ")";
    // Exactly 16 MiB passes; one byte more is reported as 17 MiB.
    if (size <= kMaxSoundFileBytes) return "";
    // Rounded up, so that it never reads as the cap itself.
    return file.string() + " holds " + std::to_string((size + (1u << 20) - 1) >> 20) + " MiB, more than the " +
           std::to_string(kMaxSoundFileBytes >> 20) + " MiB a sound file may";
}

std::optional<std::filesystem::path> soundFileFor(const std::filesystem::path& assetsFolder, std::string_view asset) {
    if (!isPlainAssetName(asset)) return std::nullopt;
    std::error_code ec;
    for (const char* ext : {".ogg", ".wav"}) {
        // The extension is appended, not replaced, so "a.b" looks for "a.b.ogg".
        auto file = assetsFolder / "sounds" / (std::string(asset) + ext);
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

}  // namespace platform
