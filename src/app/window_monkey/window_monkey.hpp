#pragma once
// `featherly --monkey N [--seed S] [--data-dir DIR]` without --headless: the
// monkey's run in a window (window_feed.hpp), with the headless run's report
// and exit status, and the window's figures after it. Without a display it
// says so in one line and returns 1.

#include <iosfwd>

#include "app/driver/driver_options.hpp"

namespace app::window_monkey {

int runWindowMonkey(const DriverOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app::window_monkey
