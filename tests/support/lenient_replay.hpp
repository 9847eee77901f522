#pragma once
// A play-through replayed as a patient child plays it, or as one whose device
// keeps leaving and coming back: before every move the story waits for, a
// wait of some ticks, or the app going to the background for some ticks and
// coming back (then Play, where a pause screen stands).
//
// The moves are `tap`, `tapin`, `tapat` and the `press` that starts a drag;
// never a move inside a drag. A script marks what must not be delayed:
//
//   #lenient: at once      the next move is made at once: a touch that is
//                          refused, or one that changes nothing the story
//                          waits for (a wait would let the story move on)
//   #lenient: timed        the moves from here to `#lenient: end` belong to
//   #lenient: end          one gesture or a sequence with its own timing
//
// The waits change poses, sounds and frames, so the replay drops the checks
// of those (`expect show`, `expect tree`, `expect sounds`, `absent`) and
// keeps everything that waits for the story (`until`) and the checks of
// state, record and links. An exact wait (`until =N`) becomes a bound, N
// and the replay's own ticks (`until =33` waiting 400: `until 433`): a wait
// before the move it counts from may let the story come sooner, or later by
// a mood the wait brought on that plays out first.

#include <sstream>
#include <string>
#include <vector>

namespace testplay {

struct Leniency {
    enum class Kind { Prompt, Wait, Interrupt };
    Kind kind = Kind::Prompt;
    int ticks = 0;
};

struct LenientStep {
    int line = 0;              // in the script; 0 for an inserted step
    std::string command;       // a driver command line
    bool resumeIfPaused = false;  // taps the pause screen's Play if it stands
};

namespace lenient_detail {

inline std::string firstWord(const std::string& s) {
    std::istringstream in(s);
    std::string w;
    in >> w;
    return w;
}

inline std::string secondWord(const std::string& s) {
    std::istringstream in(s);
    std::string w;
    in >> w >> w;
    return w;
}

inline std::string trimmed(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    const auto b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// `until =N ...` as `until N+slack ...`; any other line as it is (lines come
// trimmed).
inline std::string asBound(const std::string& line, int slack) {
    if (firstWord(line) != "until") return line;
    const auto count = line.find_first_not_of(" \t", 5);
    if (count == std::string::npos || line[count] != '=') return line;
    const auto end = line.find_first_of(" \t", count);
    if (end == std::string::npos) return line;
    const long n = std::stol(line.substr(count + 1, end - count - 1));
    return line.substr(0, count) + std::to_string(n + slack) + line.substr(end);
}

// A check whose answer the waits may change.
inline bool dropsWithWaits(const std::string& line) {
    const std::string w = firstWord(line);
    if (w == "absent") return true;
    if (w != "expect") return false;
    const std::string what = secondWord(line);
    return what == "show" || what == "tree" || what == "sounds";
}

}  // namespace lenient_detail

// The steps of `script` replayed with `how`.
inline std::vector<LenientStep> lenientReplay(const std::string& script, Leniency how) {
    using namespace lenient_detail;
    std::vector<LenientStep> steps;
    std::istringstream in(script);
    bool refusedNext = false, timed = false, dragging = false;
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++number;
        const std::string line = trimmed(raw);
        if (line.empty()) continue;
        if (line[0] == '#') {
            if (line == "#lenient: at once") refusedNext = true;
            if (line == "#lenient: timed") timed = true;
            if (line == "#lenient: end") timed = false;
            continue;
        }
        const std::string w = firstWord(line);
        const bool move = !dragging && (w == "tap" || w == "tapin" || w == "tapat" || w == "press");
        if (move && !refusedNext && !timed && how.kind != Leniency::Kind::Prompt) {
            const std::string n = std::to_string(how.ticks);
            if (how.kind == Leniency::Kind::Wait) {
                steps.push_back({0, "tick " + n});
            } else {
                steps.push_back({0, "background"});
                steps.push_back({0, "tick " + n});
                steps.push_back({0, "foreground", true});
            }
        }
        if (move) refusedNext = false;
        if (w == "press") dragging = true;
        if (w == "release") dragging = false;
        if (how.kind != Leniency::Kind::Prompt && dropsWithWaits(line)) continue;
        steps.push_back({number, how.kind == Leniency::Kind::Prompt ? line : asBound(line, how.ticks)});
    }
    return steps;
}

}  // namespace testplay
