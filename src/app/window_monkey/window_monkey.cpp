#include "app/window_monkey/window_monkey.hpp"

#include <ostream>

#include "app/monkey/monkey_cli.hpp"
#include "app/window_monkey/window_feed.hpp"

namespace app::window_monkey {

int runWindowMonkey(const DriverOptions& options, std::ostream& out, std::ostream& err) {
    // A command line it cannot run is refused before a window opens.
    if (options.script || options.scene) return monkey::runMonkeyFromCommandLine(options, out, err, {});
    WindowFeed feed;
    feed.setRunLength(static_cast<long>(options.monkeyEvents));
    std::string why;
    if (!feed.open(&why)) {
        err << "featherly: the monkey cannot play in a window: " << why << "; try --headless\n";
        return 1;
    }
    return monkey::runMonkeyFromCommandLine(options, out, err, feed.starter(), &feed);
}

}  // namespace app::window_monkey
