/*
 * Turns the command line into DriverOptions, or into an error text at the first bad argument. One
 * pass goes left to right: the value helper fetches an option's value and the flag helper refuses
 * one, and both report failure to the branch that called them, which words the message. A rule
 * that joins two options waits until the loop ends, so their order on the line does not matter. A
 * failed parse still carries the options filled so far, so the error must be checked before they
 * are used.
 */
#include "app/driver/driver_options.hpp"

#include <charconv>

#include "app/monkey/monkey_cli.hpp"  // monkey hook

namespace app {

// The pieces join into one literal at compile time, so FEATHERLY_DEFAULT_PLATFORM must expand to a
// string literal.
std::string usageText() {
    return "usage: featherly [--headless] [--script FILE] [--data-dir DIR] [--platform android|ios|amz]\n"
           "                 [--seed N] [--os STRING] [--arch STRING] [--scene FILE CLASS] [--monkey N]\n"
           "                 [--debug-names] [--no-flush]\n"
           "  --headless          no window: read driver commands from --script FILE or standard input\n"
           "  --script FILE       the driver script (one command a line)\n"
           "  --data-dir DIR      where records are kept (default $XDG_DATA_HOME/featherly)\n"
           "  --platform NAME     the store build to behave as (default " FEATHERLY_DEFAULT_PLATFORM ")\n"
           "  --seed N            seed of the game's chance choices (default 1)\n"
           "  --os, --arch        what the device reports as its system and processor\n"
           "  --scene FILE CLASS  instead of the game, put CLASS of the art FILE on the stage\n"
           "  --debug-names       in the window: instance names, labels and boxes over the picture (F3 toggles)\n"
           "  --no-flush          with --headless: saves are not flushed to the disk (quicker tests; a\n"
           "                      killed run keeps its record, a lost power may not)\n"
           // --- monkey hook ---
           "  --monkey N          with --headless: N random events through the game, checking it holds\n";
}

OptionsParse parseOptions(const std::vector<std::string>& args) {
    OptionsParse out;
    DriverOptions& o = out.options;
    auto fail = [&](std::string why) {
        out.error = "featherly: " + why + " (see --help)";
        return out;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string opt = args[i];
        std::optional<std::string> inlineValue;
        // Only the first '=' splits, so "--data-dir=a=b" gives the value "a=b".
        if (auto eq = opt.find('='); opt.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = opt.substr(eq + 1);
            opt.resize(eq);
        }
        auto value = [&](std::string& into) -> bool {
            if (inlineValue) {
                into = *inlineValue;
            } else {
                // The next argument is taken as it stands, leading dashes included; ++i keeps the
                // loop from reading it again as an option.
                if (i + 1 >= args.size()) return false;
                into = args[++i];
            }
            // An empty value counts as missing: "--os=" fails like a bare "--os" at the end.
            return !into.empty();
        };
        auto flag = [&](bool& into) -> bool {
            into = true;
            return !inlineValue;
        };

        if (opt == "--headless") {
            if (!flag(o.headless)) return fail("--headless takes no value");
        } else if (opt == "--debug-names") {
            if (!flag(o.debugNames)) return fail("--debug-names takes no value");
        } else if (opt == "--no-flush") {
            // The flag helper can only write true, while this option turns a setting off, so its
            // result goes to a throwaway.
            bool skip = false;
            if (!flag(skip)) return fail("--no-flush takes no value");
            o.diskFlushes = false;
        } else if (opt == "--help" || opt == "-h") {
            if (!flag(o.help)) return fail("--help takes no value");
        } else if (opt == "--script") {
            std::string f;
            if (!value(f)) return fail("--script needs a FILE");
            o.script = f;
        } else if (opt == "--data-dir") {
            if (!value(o.dataDir)) return fail("--data-dir needs a DIR");
        } else if (opt == "--platform") {
            if (!value(o.platform) || (o.platform != "android" && o.platform != "ios" && o.platform != "amz"))
                return fail("--platform must be android, ios or amz");
        } else if (opt == "--seed") {
            std::string s;
            // The digit test refuses signs and spaces; from_chars then catches overflow, so
            // 18446744073709551616 passes here but fails below.
            bool good = value(s) && s.find_first_not_of("0123456789") == std::string::npos;
            if (good) {
                auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), o.seed);
                good = ec == std::errc() && end == s.data() + s.size();
            }
            if (!good) return fail("--seed needs a whole number from 0 to 18446744073709551615");
        } else if (opt == "--os") {
            if (!value(o.operatingSystem)) return fail("--os needs a STRING");
        } else if (opt == "--arch") {
            if (!value(o.architecture)) return fail("--arch needs a STRING");
        } else if (opt == "--scene") {
            // Two values follow, so the '=' form is refused. With three arguments and --scene
            // first, i + 2 is 2, the last valid index.
            if (inlineValue || i + 2 >= args.size() || args[i + 1].empty() || args[i + 2].empty())
                return fail("--scene needs an art FILE and a CLASS");
            o.scene = SceneOption{args[i + 1], args[i + 2]};
            i += 2;
        } else if (opt == "--monkey") {  // --- monkey hook ---
            std::string n;
            if (!value(n) || !monkey::parseMonkeyEvents(n, o.monkeyEvents)) return fail(monkey::monkeyEventsError());
        } else {
            // Quotes args[i], not opt, which has lost its "=value" part by now.
            return fail("unknown option \"" + args[i] + "\"");
        }
    }
    // The window's saves are a player's progress: always flushed.
    if (!o.diskFlushes && !o.headless) return fail("--no-flush is for --headless runs only");
    return out;
}

}  // namespace app
