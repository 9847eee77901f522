#pragma once
// Starts the game on a headless session: the host on the session's runtime
// and services, with the driver's hooks pointing at it.

#include "app/driver/headless_run.hpp"

namespace app {

void startHeadlessGame(Session& session);

}  // namespace app
