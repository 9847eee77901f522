// featherly: the window build for people, or with --headless the script
// driver for tests (see src/app/driver/). A headless run loads no window
// library (see src/app/window/window_entry.hpp).

#include <iostream>
#include <string>
#include <vector>

#include "app/driver/driver_options.hpp"
#include "app/driver/headless_run.hpp"
#include "app/monkey/monkey_cli.hpp"  // monkey hook
#include "app/start_game.hpp"
#include "app/window/window_entry.hpp"

namespace {

// The window build: the game in an SDL window the stage fills exactly.
int runWindow(const app::DriverOptions& options) {
    std::string why;
    const app::WindowEntry* window = app::windowEntry(&why);
    if (!window) {
        std::cerr << "featherly: " << why << '\n';
        return 1;
    }
    platform::WindowOptions shown;
    shown.dataDir = options.dataDir;
    shown.debugNames = options.debugNames;
    const std::string buildPlatform = options.platform;
    return window->run(shown, [buildPlatform](platform::Runtime& rt, platform::Services& services) {
        return app::startWindowGame(rt, services, buildPlatform);
    });
}

}  // namespace

int main(int argc, char** argv) {
    app::OptionsParse parsed = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.ok()) {
        std::cerr << parsed.error << '\n';
        return 2;
    }
    const app::DriverOptions& options = parsed.options;
    if (options.help) {
        std::cout << app::usageText();
        return 0;
    }
    // --- monkey hook: random input instead of a script (src/app/monkey/) ---
    if (options.monkeyEvents > 0)
        return app::monkey::runMonkeyFromCommandLine(options, std::cout, std::cerr, app::startHeadlessGame);
    if (!options.headless) return runWindow(options);
    return app::runHeadless(options, std::cin, std::cout, std::cerr, app::startHeadlessGame);
}
