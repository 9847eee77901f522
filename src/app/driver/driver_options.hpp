#pragma once
// The command line of the featherly executable.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct SceneOption {
    std::string artFile;
    std::string className;
};

struct DriverOptions {
    bool headless = false;
    bool help = false;
    std::optional<std::string> script;  // none: standard input
    std::string dataDir;                // empty: the user's data folder
    std::string platform = FEATHERLY_DEFAULT_PLATFORM;
    std::uint64_t seed = 1;
    std::string operatingSystem;
    std::string architecture;
    std::optional<SceneOption> scene;
    bool debugNames = false;  // the window draws instance names, labels and boxes
    bool diskFlushes = true;  // --no-flush (headless only): saves skip the disk flushes
    // --- monkey hook: --monkey N runs the monkey (src/app/monkey/); 0: off ---
    std::int64_t monkeyEvents = 0;
};

struct OptionsParse {
    DriverOptions options;
    std::string error;  // set when the command line is wrong (exit status 2)
    bool ok() const { return error.empty(); }
};

// `args` without the program name. Options take their value as the next
// argument or after '=' (--seed=7).
OptionsParse parseOptions(const std::vector<std::string>& args);

std::string usageText();

}  // namespace app
