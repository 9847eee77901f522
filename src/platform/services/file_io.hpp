#pragma once
// Whole-file reads and writes for small files that must never be seen torn.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Writes `contents` to a new temporary file beside `target` (a unique name,
// created exclusively, so nothing already lying there is ever written
// through), flushes it to the disk and renames it over `target`: a crash at
// any point leaves either the old file or the new one, whole. The temporary
// is removed on failure. Without `flushes` the file and its folder are not
// flushed: whole after a killed process, not after a lost power.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view contents, std::string* error,
                         bool flushes = true);

// Whether `candidate` has the form of a temporary file writeFileAtomically
// makes for `target` (`<target>.tmp-XXXXXX`).
bool isTemporaryFileOf(const std::filesystem::path& target, const std::filesystem::path& candidate);

struct FileRead {
    enum class Status { Ok, Missing, TooLarge, Failed };
    Status status = Status::Failed;
    std::string contents;  // only for Ok
    std::string error;     // for TooLarge and Failed
};

// Reads a regular file of at most `maxBytes`.
FileRead readSmallFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace platform
