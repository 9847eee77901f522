#pragma once
// Whole-file reads and writes for small files that must never be seen torn.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Writes `contents` to a temporary file beside `target`, flushes it to the
// disk and renames it over `target`: a crash at any point leaves either the
// old file or the new one, whole. The temporary is removed on failure.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view contents, std::string* error);

// The temporary file name writeFileAtomically uses for `target`.
std::filesystem::path temporaryFileFor(const std::filesystem::path& target);

struct FileRead {
    enum class Status { Ok, Missing, TooLarge, Failed };
    Status status = Status::Failed;
    std::string contents;  // only for Ok
    std::string error;     // for TooLarge and Failed
};

// Reads a regular file of at most `maxBytes`.
FileRead readSmallFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace platform
