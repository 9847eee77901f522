#pragma once
// Everything the runtime and the game ask of the device, one of each. The
// bundle only refers; the backend that made the services owns them.

#include "platform/services/analytics.hpp"
#include "platform/services/lifecycle.hpp"
#include "platform/services/link_opener.hpp"
#include "platform/services/local_storage.hpp"
#include "platform/services/native_dialog.hpp"
#include "platform/services/notifications.hpp"
#include "platform/services/random_source.hpp"
#include "platform/services/wall_clock.hpp"
#include "platform/sound/sound_mixer.hpp"

namespace platform {

struct Services {
    LocalStorage& storage;
    Lifecycle& lifecycle;
    NativeDialog& dialog;
    Notifications& notifications;
    Analytics& analytics;
    LinkOpener& links;
    WallClock& clock;
    RandomSource& random;
    SoundMixer& sound;
};

}  // namespace platform
