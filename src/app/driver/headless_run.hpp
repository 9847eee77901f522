#pragma once
// The headless build: a session, the game (or a --scene), then the script,
// one answer line per command.
//
// Exit status: 0 when the script ran to its end or the game exited, 1 when a
// command failed, the script cannot be used (missing, a folder, too large, a
// line too long) or the scene could not be built, 2 for a bad command line (a
// data folder that cannot be made).

#include <functional>
#include <iosfwd>

#include "app/driver/driver_options.hpp"
#include "app/driver/session.hpp"

namespace app {

// Starts the game in a fresh session: builds the host, sets the session's
// hooks. Empty while there is no game to start.
using GameStarter = std::function<void(Session&)>;

// A script file is checked whole before anything runs; standard input, and a
// --script that is a pipe or a device, are read and run a line at a time, so
// a person can type at them.
int runHeadless(const DriverOptions& options, std::istream& standardInput, std::ostream& out, std::ostream& err,
                const GameStarter& startGame);

}  // namespace app
