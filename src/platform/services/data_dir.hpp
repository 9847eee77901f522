#pragma once
// Where the game keeps its records: the folder given with --data-dir, else
// $XDG_DATA_HOME/featherly, else $HOME/.local/share/featherly.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The choice alone, from the given values (null or empty = not set). A
// relative XDG_DATA_HOME is ignored, as the XDG rules say. None when neither
// a folder nor HOME is known.
std::optional<std::filesystem::path> pickDataDir(std::string_view given, const char* xdgDataHome,
                                                 const char* home);

// The choice from this process's environment, made absolute and created if
// missing. On failure, `error` says what to pass instead.
std::optional<std::filesystem::path> prepareDataDir(std::string_view given, std::string* error);

}  // namespace platform
