/*
 * Turns the command line into one monkey run and an exit status. It refuses options that do not
 * fit, picks the data folder (a new temporary one or the given one), runs the monkey and prints
 * its report. A temporary folder is deleted after a run without failure and kept otherwise, so
 * that its record can be looked at.
 */
#include "app/monkey/monkey_cli.hpp"

#include <charconv>
#include <cstdlib>
#include <ostream>
#include <system_error>

#include "app/monkey/monkey.hpp"
#include "platform/services/data_dir.hpp"

namespace app::monkey {

namespace {

// A fresh install: an empty folder of its own, removed after a clean run.
std::optional<std::filesystem::path> makeFreshFolder(std::string* why) {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "featherly-monkey-XXXXXX").string();
    // mkdtemp replaces the X's in place and creates the folder, so pattern holds the real path
    // afterwards.
    if (!::mkdtemp(pattern.data())) {
        *why = "cannot make a fresh data folder under " + base.string();
        return std::nullopt;
    }
    return std::filesystem::path(pattern);
}

}  // namespace

bool parseMonkeyEvents(const std::string& text, std::int64_t& events) {
    // from_chars would take a minus sign, so anything but digits is refused first: "", "-5" and
    // "1e3" all fail here.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    std::int64_t n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // A number too large for 64 bits sets ec, and "0" fails the lower bound. events is left
    // untouched on each failure.
    if (ec != std::errc() || end != text.data() + text.size() || n < 1 || n > kMaxMonkeyEvents) return false;
    events = n;
    return true;
}

std::string monkeyEventsError() {
    return "--monkey needs a number of events from 1 to " + std::to_string(kMaxMonkeyEvents);
}

int runMonkeyFromCommandLine(const DriverOptions& options, std::ostream& out, std::ostream& err,
                             const GameStarter& startGame) {
    if (!options.headless) {
        err << "featherly: --monkey runs in the headless build only (add --headless)\n";
        return 2;
    }
    if (options.script || options.scene) {
        err << "featherly: --monkey drives the game by itself; it takes no --script or --scene\n";
        return 2;
    }
    std::string why;
    std::optional<std::filesystem::path> dir;
    const bool fresh = options.dataDir.empty();
    // Both ways leave the reason in why when they yield no folder.
    dir = fresh ? makeFreshFolder(&why) : platform::prepareDataDir(options.dataDir, &why);
    if (!dir) {
        err << "featherly: " << why << '\n';
        return 2;
    }

    MonkeyOptions m;
    // kMaxMonkeyEvents fits a 32-bit long as well.
    m.events = static_cast<long>(options.monkeyEvents);
    m.seed = options.seed;
    m.dataDir = *dir;
    m.platform = options.platform;
    m.diskFlushes = options.diskFlushes;
    MonkeyReport report = runMonkey(m, startGame);
    out << describeReport(report);
    out << "data folder: " << dir->string();
    if (fresh && report.ok()) {
        std::error_code ec;
        std::filesystem::remove_all(*dir, ec);
        out << " (removed)";
    }
    out << std::endl;
    return report.ok() ? 0 : 1;
}

}  // namespace app::monkey
