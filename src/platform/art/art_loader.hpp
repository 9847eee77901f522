#pragma once
// Reads a module's art file (assets/modules/<MainClass>.json, described in
// assets/README.md) into the art model. Every problem in the file is reported,
// each naming the file, the class and the field and saying how to fix it; a
// file with any problem yields no model. Nothing here throws, whatever the
// input.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/art_model.hpp"

namespace platform {

// Limits that keep a broken or hostile file from taking the game down.
inline constexpr std::size_t kMaxArtFileBytes = 16u << 20;
inline constexpr int kMaxArtFrames = 100000;
inline constexpr int kMaxArtNesting = 16;          // a real file needs 6
inline constexpr std::size_t kMaxArtErrors = 200;  // then one line says how many more

struct ArtLoadResult {
    std::optional<ArtFile> file;      // set only when there were no errors
    std::vector<std::string> errors;  // "art: <file>: ..." one problem each, in file order

    bool ok() const { return file.has_value() && errors.empty(); }
};

// Answers whether a clip class is defined elsewhere (by a module file read
// earlier), so that a child may name it. Empty: only this file's classes count.
using ArtKnownClass = std::function<bool(const std::string& className)>;

// `fileName` names the file in messages; its stem is the module's name unless
// the file says "module" (which must then match it).
ArtLoadResult parseArt(std::string_view text, std::string_view fileName,
                       const ArtKnownClass& isKnownClass = {});

// Reads and parses the file; a missing or unreadable file is an error too.
ArtLoadResult loadArtFile(const std::filesystem::path& path,
                          const ArtKnownClass& isKnownClass = {});

}  // namespace platform
