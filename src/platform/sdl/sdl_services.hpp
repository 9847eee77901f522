#pragma once
// The window build's services, owned together and handed to the game as one
// Services bundle.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdl/logged_services.hpp"
#include "platform/sdl/sdl_dialog.hpp"
#include "platform/sdl/sdl_lifecycle.hpp"
#include "platform/sdl/sdl_links.hpp"
#include "platform/sdl/sdl_mixer.hpp"
#include "platform/services/file_storage.hpp"
#include "platform/services/services.hpp"
#include "platform/services/wall_clock.hpp"

namespace platform {

struct SdlServices {
    // Records live in `dataDir`, which must exist (see windowDataDir).
    explicit SdlServices(std::filesystem::path dataDir, std::filesystem::path assetsFolder = defaultAssetsFolder());
    SdlServices(const SdlServices&) = delete;
    SdlServices& operator=(const SdlServices&) = delete;

    Services services();

    FileStorage storage;
    SdlLifecycle lifecycle;
    SdlDialog dialog;
    LoggedNotifications notifications;
    LoggedAnalytics analytics;
    SdlLinks links;
    SystemClock clock;
    SeededRandom random;
    SdlMixer sound;
};

// The folder for the records: --data-dir, else $XDG_DATA_HOME/featherly or
// ~/.local/share/featherly (shared with the headless build), else SDL's own
// per-user folder (where the system has no home folder, as on a phone).
std::optional<std::filesystem::path> windowDataDir(const std::string& given, std::string* error);

}  // namespace platform
