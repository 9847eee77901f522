#pragma once
// `featherly --headless --monkey N [--seed S] [--data-dir DIR] [--platform P]`:
// N random events from a fresh install (a fresh temporary data folder unless
// --data-dir is given), then the report. Exit status 0 when every check
// held, 1 on a failure (the report names the seed and the event to replay),
// 2 for a bad command line. Without --headless the same run plays in a
// window, its input through the window's event queue (window_monkey/).

#include <cstdint>
#include <iosfwd>
#include <string>

#include "app/driver/driver_options.hpp"
#include "app/driver/headless_run.hpp"
#include "app/monkey/input_feed.hpp"

namespace app::monkey {

// The most events one run may ask for.
inline constexpr std::int64_t kMaxMonkeyEvents = 1'000'000'000;

// The value of --monkey: a whole number from 1 to kMaxMonkeyEvents.
bool parseMonkeyEvents(const std::string& text, std::int64_t& events);
std::string monkeyEventsError();

// With a feed, the input goes through it (a window); else straight into the
// runtime, which needs --headless.
int runMonkeyFromCommandLine(const DriverOptions& options, std::ostream& out, std::ostream& err,
                             const GameStarter& startGame, InputFeed* feed = nullptr);

}  // namespace app::monkey
