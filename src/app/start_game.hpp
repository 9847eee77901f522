#pragma once
// Starts the game: on a headless session (the host on the session's runtime
// and services, with the driver's hooks pointing at it) or in the window.

#include <memory>
#include <string>

#include "app/driver/headless_run.hpp"
#include "platform/runtime.hpp"
#include "platform/services/services.hpp"

namespace app {

void startHeadlessGame(Session& session);
// The same with the game's sounds on `mixer` (one that passes them on to the
// session's recording mixer, and to another).
void startHeadlessGameWithMixer(Session& session, platform::SoundMixer& mixer);

// The window build's game: the host on the window's runtime and services.
// The returned object owns the game; drop it before the runtime.
std::shared_ptr<void> startWindowGame(platform::Runtime& runtime, platform::Services& services,
                                      const std::string& buildPlatform);

}  // namespace app
