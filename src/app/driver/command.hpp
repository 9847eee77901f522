#pragma once
// One line of a driver script, parsed: what to do and its arguments. A
// command wrapped in `expect` or `until` keeps its own verb and carries the
// check beside it: tokens the answer must hold (`=>`) or must not (`without`).

#include <string>
#include <vector>

namespace app {

enum class Verb {
    Load,
    Absent,
    Tick,
    Tap,
    TapIn,
    Press,
    Release,
    MovePoint,  // move X Y
    MoveTo,     // move NAME
    TapAt,
    Back,
    Background,
    Foreground,
    Answer,
    State,
    Show,
    Tree,
    Sounds,
    Record,
    Links,
    Notifications,
    Dialogs,
    Screenshot,
};

enum class Check { None, Expect, Until };

struct Command {
    int line = 0;
    Verb verb = Verb::State;
    std::string name;  // NAME, module name or file; empty for `tree` of the stage
    double x = 0;
    double y = 0;
    long count = 0;    // tick N
    bool yes = false;  // answer yes|no
    bool volumes = false;  // sounds volumes: each start with its volume

    Check check = Check::None;
    long untilTicks = 0;
    bool exactTicks = false;  // until =N: the wait must take N ticks, no fewer
    std::vector<std::string> tokens;  // after "=>" or "without"
    bool without = false;             // the tokens must all be missing from the answer
};

}  // namespace app
