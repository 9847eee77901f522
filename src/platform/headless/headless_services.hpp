#pragma once
// The headless backend's services, owned together. Tests and the script
// driver reach the concrete members to read what was recorded and to answer
// dialogs; the game sees them only through `services()`.

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/headless/headless_analytics.hpp"
#include "platform/headless/headless_clock.hpp"
#include "platform/headless/headless_dialog.hpp"
#include "platform/headless/headless_lifecycle.hpp"
#include "platform/headless/headless_links.hpp"
#include "platform/headless/headless_notifications.hpp"
#include "platform/headless/recording_mixer.hpp"
#include "platform/services/file_storage.hpp"
#include "platform/services/services.hpp"

namespace platform {

struct HeadlessServices {
    HeadlessServices(std::filesystem::path dataDir, std::uint64_t seed);
    HeadlessServices(const HeadlessServices&) = delete;
    HeadlessServices& operator=(const HeadlessServices&) = delete;

    Services services();

    FileStorage storage;
    HeadlessLifecycle lifecycle;
    HeadlessDialog dialog;
    HeadlessNotifications notifications;
    HeadlessAnalytics analytics;
    HeadlessLinks links;
    HeadlessClock clock;
    SeededRandom random;
    RecordingMixer sound;
};

// Records live in `dataDir`, which must exist (see prepareDataDir).
std::unique_ptr<HeadlessServices> makeHeadlessServices(std::filesystem::path dataDir, std::uint64_t seed);

}  // namespace platform
