// featherly: the window build for people, or with --headless the script
// driver for tests (see src/app/driver/).

#include <iostream>
#include <string>
#include <vector>

#include "app/driver/driver_options.hpp"
#include "app/driver/headless_run.hpp"
#include "app/start_game.hpp"

namespace {

// The window build's entry; the SDL window backend replaces this.
int runWindow(const app::DriverOptions&) {
    std::cout << "featherly: the window build comes with the window backend; for now run "
                 "./play --headless --script FILE\n";
    return 0;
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
    if (!options.headless) return runWindow(options);
    return app::runHeadless(options, std::cin, std::cout, std::cerr, app::startHeadlessGame);
}
