/*
 * Chooses the data folder, then makes it usable. pickDataDir only computes a path from its
 * arguments, touching neither the environment nor the disk; prepareDataDir feeds it the
 * environment and creates the folder it picks, turning the failures it detects into a message and
 * no path.
 */
#include "platform/services/data_dir.hpp"

#include <cstdlib>
#include <system_error>

namespace platform {

namespace {

bool isSet(const char* v) { return v && *v; }

}  // namespace

std::optional<std::filesystem::path> pickDataDir(std::string_view given, const char* xdgDataHome,
                                                 const char* home) {
    if (!given.empty()) return std::filesystem::path(given);
    // A relative value falls through to HOME: "data" with HOME=/home/u gives
    // /home/u/.local/share/featherly.
    if (isSet(xdgDataHome) && std::filesystem::path(xdgDataHome).is_absolute())
        return std::filesystem::path(xdgDataHome) / "featherly";
    if (isSet(home)) return std::filesystem::path(home) / ".local" / "share" / "featherly";
    return std::nullopt;
}

std::optional<std::filesystem::path> prepareDataDir(std::string_view given, std::string* error) {
    auto dir = pickDataDir(given, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!dir) {
        if (error) *error = "no data folder: HOME is not set; pass --data-dir DIR";
        return std::nullopt;
    }
    std::error_code ec;
    auto absolute = std::filesystem::absolute(*dir, ec);
    // A link to nowhere would only say "File exists".
    std::error_code linkEc;
    // symlink_status looks at the link itself while exists follows it, so both tests hold only for
    // a link whose target is missing.
    if (!ec && std::filesystem::is_symlink(std::filesystem::symlink_status(absolute, linkEc)) &&
        !std::filesystem::exists(absolute, linkEc)) {
        if (error)
            *error = "cannot use data folder " + dir->string() + ": it is a link to " +
                     std::filesystem::read_symlink(absolute, linkEc).string() +
                     ", which does not exist; pass --data-dir DIR";
        return std::nullopt;
    }
    // A folder that exists already is no error here. If making the path absolute failed, `ec`
    // still holds that reason for the message below.
    if (!ec) std::filesystem::create_directories(absolute, ec);
    if (ec || !std::filesystem::is_directory(absolute)) {
        if (error)
            *error = "cannot use data folder " + dir->string() + ": " +
                     (ec ? ec.message() : std::string("not a folder")) + "; pass --data-dir DIR";
        return std::nullopt;
    }
    return absolute;
}

}  // namespace platform
