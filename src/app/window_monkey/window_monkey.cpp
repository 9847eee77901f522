/*
 * Runs the monkey in a window through the same command-line run as the headless one, or prints one
 * line and returns 1 when no window can be had.
 */
#include "app/window_monkey/window_monkey.hpp"

#include <ostream>

#include "app/monkey/monkey_cli.hpp"
#include "app/window/window_entry.hpp"
#include "app/window_monkey/window_feed.hpp"

namespace app::window_monkey {

int runWindowMonkey(const DriverOptions& options, std::ostream& out, std::ostream& err) {
    // A command line it cannot run is refused before a window opens.
    if (options.script || options.scene) return monkey::runMonkeyFromCommandLine(options, out, err, {});
    std::string why;
    const WindowEntry* entry = windowEntry(&why);
    std::unique_ptr<platform::DrivenWindow> window = entry ? entry->drive(&why) : nullptr;
    if (!window) {
        err << "featherly: the monkey cannot play in a window: " << why << "; try --headless\n";
        return 1;
    }
    // Set before the move below, which leaves `window` null.
    window->setRunLength(static_cast<long>(options.monkeyEvents));
    // The starter captures this feed, so it has to outlive the run.
    WindowFeed feed(std::move(window));
    return monkey::runMonkeyFromCommandLine(options, out, err, feed.starter(), &feed);
}

}  // namespace app::window_monkey
